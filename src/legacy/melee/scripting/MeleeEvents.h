#pragma once

#include "engine/scripting/Trigger.h"

namespace Engine {
class Character;
}
#include "legacy/melee/MeleeTypes.h"

namespace Melee::Scripting {

/// An event of the character on the trigger's object (or above it), which it listens to while enabled.
class TEventMeleeCharacter : public Engine::Scripting::TriggerEvent {
public:
    /// Listens to the character, if there is one, for as long as the trigger stays enabled.
    void OnEnable(Engine::Scripting::Trigger& trigger) const final;

private:
    /// Subscribes, owned by the trigger while it is enabled.
    virtual void Listen(Engine::Scripting::Trigger& trigger, Engine::Character& character) const = 0;
};

/// The character finished equipping a melee weapon.
class EventMeleeEquipWeapon final : public TEventMeleeCharacter {
public:
    /// The title that the catalogue lists.
    std::string Title() const override { return "On Equip Weapon"; }

private:
    void Listen(Engine::Scripting::Trigger& trigger, Engine::Character& character) const override;
};

/// The character finished unequipping a melee weapon.
class EventMeleeUnequipWeapon final : public TEventMeleeCharacter {
public:
    /// The title that the catalogue lists.
    std::string Title() const override { return "On Unequip Weapon"; }

private:
    void Listen(Engine::Scripting::Trigger& trigger, Engine::Character& character) const override;
};

/// The character's stance took a charge of any key but this one.
class EventMeleeOnInputCharge final : public TEventMeleeCharacter {
public:
    /// The event of the key, with the title that the catalogue lists.
    explicit EventMeleeOnInputCharge(MeleeKey key = MeleeKey::A) : m_Key(key) {}
    std::string Title() const override { return "On Input Charge"; }
    MeleeKey m_Key;

private:
    void Listen(Engine::Scripting::Trigger& trigger, Engine::Character& character) const override;
};

/// The character's stance took an execute of the key.
class EventMeleeOnInputExecute final : public TEventMeleeCharacter {
public:
    /// The event of the key, with the title that the catalogue lists.
    explicit EventMeleeOnInputExecute(MeleeKey key = MeleeKey::A) : m_Key(key) {}
    std::string Title() const override { return "On Input Execute"; }
    MeleeKey m_Key;

private:
    void Listen(Engine::Scripting::Trigger& trigger, Engine::Character& character) const override;
};

/// A melee skill struck the trigger's object; the attacker becomes the target of the run.
class EventMeleeHit final : public Engine::Scripting::TriggerEvent {
public:
    /// The command that the hit resolver sends to a struck object.
    static constexpr const char* COMMAND_HIT = "on-melee-hit";

    /// Runs the trigger on a hit command, with the attacker as target; the title is the catalogue's.
    void OnReceiveCommand(Engine::Scripting::Trigger& trigger,
                          const Engine::Scripting::Command& command) const override;
    std::string Title() const override { return "On Melee Hit"; }
};

} // namespace Melee::Scripting
