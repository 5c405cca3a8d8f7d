/*
 * Turns combat notifications and hit commands into trigger runs. When a trigger is enabled, the
 * character events find the character owning its object and subscribe through Listen, with a
 * subscription tied to trigger.WhileEnabled(). The hit event subscribes to nothing and instead
 * filters the commands its trigger receives.
 */
#include "legacy/melee/scripting/MeleeEvents.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"

namespace Melee::Scripting {

void TEventMeleeCharacter::OnEnable(Engine::Scripting::Trigger& trigger) const
{
    // With no owning character at this moment nothing is subscribed, and the event stays silent
    // until the trigger is enabled again.
    if (Engine::Character* character = Engine::Character::Owning(trigger.Object()))
        Listen(trigger, *character);
}

namespace {

/// Runs the trigger, with the character as target, for a melee weapon.
auto OnMeleeWeapon(Engine::Scripting::Trigger& trigger, Engine::Character& character)
{
    // The trigger is captured by plain reference, so this callback must not outlive it;
    // subscribing with WhileEnabled() is what bounds its life. The character is held through a Ref
    // and tested before each run. The cast drops notifications about other kinds of weapon.
    return
        [&trigger, held = Engine::Ref<Engine::Character>(&character)](const std::shared_ptr<Engine::Weapon>& weapon) {
            if (held && std::dynamic_pointer_cast<MeleeWeapon>(weapon))
                trigger.Run(&held->Object());
        };
}

} // namespace

void EventMeleeEquipWeapon::Listen(Engine::Scripting::Trigger& trigger, Engine::Character& character) const
{
    character.Combat().EventEquip.Subscribe(trigger.WhileEnabled(), OnMeleeWeapon(trigger, character));
}

void EventMeleeUnequipWeapon::Listen(Engine::Scripting::Trigger& trigger, Engine::Character& character) const
{
    character.Combat().EventUnequip.Subscribe(trigger.WhileEnabled(), OnMeleeWeapon(trigger, character));
}

void EventMeleeOnInputCharge::Listen(Engine::Scripting::Trigger& trigger, Engine::Character& character) const
{
    // The key is copied at subscription, so a later change to m_Key takes effect only when the
    // trigger is next enabled.
    const MeleeKey key = m_Key;
    character.Combat().RequestStance<MeleeStance>().EventInputCharge.Subscribe(
        trigger.WhileEnabled(), [&trigger, key, held = Engine::Ref<Engine::Character>(&character)](MeleeKey charged) {
            // Not a slip: unlike the execute event, a charge event answers every key but its own.
            if (held && charged != key)
                trigger.Run(&held->Object());
        });
}

void EventMeleeOnInputExecute::Listen(Engine::Scripting::Trigger& trigger, Engine::Character& character) const
{
    const MeleeKey key = m_Key;
    character.Combat().RequestStance<MeleeStance>().EventInputExecute.Subscribe(
        trigger.WhileEnabled(), [&trigger, key, held = Engine::Ref<Engine::Character>(&character)](MeleeKey executed) {
            if (held && executed == key)
                trigger.Run(&held->Object());
        });
}

void EventMeleeHit::OnReceiveCommand(Engine::Scripting::Trigger& trigger,
                                     const Engine::Scripting::Command& command) const
{
    // The base class handles the command first, whatever its name. The trigger then runs only for
    // the hit command, and only if its object has a Collider.
    TriggerEvent::OnReceiveCommand(trigger, command);
    if (command.name == COMMAND_HIT && trigger.Object().Find<Engine::Collider>())
        trigger.Run(command.object.Get());
}

} // namespace Melee::Scripting
