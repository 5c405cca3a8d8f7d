/*
 * Ties a character's key input, attack state machine and hit handling together. Enable resets the
 * attack and the buffer and then subscribes to target changes and key events; Disable drops those
 * subscriptions. Calls to play or cancel go to m_Attacks, and several of them also empty the
 * buffer so that an older key press does not act afterwards. Hit is the receiving side, run on the
 * stance of the struck character, while OpenBlow keeps per-blow decisions on the attacking side.
 */
#include "legacy/melee/MeleeStance.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/scene/SceneObject.h"
#include "legacy/melee/Skill.h"

#include <utility>

namespace Melee {

// The clock is looked up at each call, because there is no character until the stance is enabled;
// global time serves until then. m_Input must stay declared before m_Attacks, which is handed a
// reference to it here.
MeleeStance::MeleeStance()
    : m_Input([this] { return Character() ? Character()->Time() : Engine::Time::Now(); }),
      m_Attacks(std::make_unique<Melee::Attacks>(*this, m_Input))
{
}

MeleeStance::~MeleeStance() = default;

void MeleeStance::Enable(Engine::Character& owner)
{
    // A repeated enable must not reset a running attack.
    if (IsEnabled())
        return;
    Stance::Enable(owner);
    if (!hasArgs) {
        args = Engine::Scripting::Args(&owner.Object(), owner.Combat().Targets().Primary());
        hasArgs = true;
    }
    m_Attacks->ForceCancel();
    m_Attacks->ToNone();
    m_Input.Cancel();
    // Cleared before subscribing so that each handler is registered once.
    subscriptions.Reset();
    owner.Combat().Targets().EventChangeTarget.Subscribe(
        subscriptions, [this](Engine::SceneObject* target) { OnChangeTarget(target); });
    m_Input.EventUseCharge.Subscribe(subscriptions, [this](MeleeKey key) { OnInputCharge(key); });
    m_Input.EventUseExecute.Subscribe(subscriptions, [this](MeleeKey key) { OnInputExecute(key); });
}

void MeleeStance::Disable(Engine::Character& owner)
{
    Stance::Disable(owner);
    subscriptions.Reset();
}

void MeleeStance::Update()
{
    m_Attacks->Update();
}

void MeleeStance::PlaySkill(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<Skill> skill,
                            Engine::SceneObject* target)
{
    m_Attacks->ToSkill(std::move(weapon), std::move(skill), target);
    // Drops keys buffered before the skill, which could otherwise follow it.
    m_Input.Cancel();
}

void MeleeStance::PlayReaction(Engine::SceneObject* source, Engine::ReactionInput input,
                               std::shared_ptr<Engine::Reaction> reaction, bool canFallback)
{
    m_Attacks->ToReact(source, std::move(reaction), input, canFallback);
}

void MeleeStance::PlayReaction(Engine::SceneObject* source, Engine::ReactionInput input,
                               std::shared_ptr<Engine::Reaction> reaction, bool canFallback, float duration)
{
    m_Attacks->ToReact(source, std::move(reaction), input, canFallback, duration);
    ResetHitCounts();
}

void MeleeStance::ForceCancel()
{
    m_Attacks->ForceCancel();
    m_Input.Cancel();
}

void MeleeStance::TryToCancel()
{
    LastCancelSuccessful = m_Attacks->TryToCancel();
    if (LastCancelSuccessful)
        m_Input.Cancel();
}

void MeleeStance::RegisterNonStrikeHit(Engine::Character& target, const std::string& limb)
{
    m_Attacks->RegisterNonStrikerHit(target, limb);
}

void MeleeStance::ChangeFallbackLogic(bool canFallback)
{
    // Without an open blow this does nothing; with nested blows it changes the innermost one
    // alone.
    if (openBlow)
        openBlow->canFallback = canFallback;
}

// The exchange makes this blow the current one and remembers the one before it. If B opens inside
// A, closing B restores A and closing A restores null, so blows must close in reverse order of
// opening.
MeleeStance::OpenBlow::OpenBlow(MeleeStance& stance, const Skill& skill)
    : stance(stance), interrupted(std::exchange(stance.openBlow, this)), canFallback(skill.CanFallback())
{
}

MeleeStance::OpenBlow::~OpenBlow()
{
    stance.openBlow = interrupted;
}

int MeleeStance::GetHitCountForTarget(int targetId) const
{
    // Uses find rather than indexing so that asking about a target adds no entry.
    const auto found = m_HitCounts.find(targetId);
    return found == m_HitCounts.end() ? 0 : found->second;
}

void MeleeStance::Hit(Engine::Character& attacker, const std::shared_ptr<Skill>& skill, bool canFallback,
                      const std::string& limb, int hitNumber, Engine::ReactionInput reactionInput,
                      Engine::Vec3 direction, Engine::Vec3 point)
{
    Engine::Character* self = Character();
    if (!self)
        return;
    const Engine::Scripting::Args pair(&self->Object(), &attacker.Object());
    // A skill with a synchronised reaction skips both poise and fallback and goes straight to the
    // event.
    if (!skill->SyncReaction()) {
        const MeleePhase phase = CurrentPhase();
        if (phase == MeleePhase::Anticipation || phase == MeleePhase::Strike || phase == MeleePhase::Recovery) {
            const bool broken = self->Combat().GetPoise().Damage(skill->GetPoiseDamage(pair));
            // Being hit during an attack clears the counts whether or not poise breaks. If it
            // holds, the method returns here, so there is neither a reaction nor EventOnHit.
            ResetHitCounts();
            if (!broken)
                return;
        }
        if (canFallback)
            m_Attacks->ToReact(&attacker.Object(), nullptr, reactionInput, true);
    }
    EventOnHit.Raise(HitEventData{&attacker, reactionInput, direction, limb, hitNumber, point});
}

MeleeStance* StanceOf(Engine::SceneObject* object)
{
    Engine::Character* character = object ? Engine::Character::Owning(*object) : nullptr;
    return character ? &character->Combat().RequestStance<MeleeStance>() : nullptr;
}

void ForceCancelAttack(Engine::Character& character)
{
    // Looks the stance up instead of requesting it as StanceOf does, so cancelling never creates
    // one. The cast relies on ID belonging to MeleeStance alone.
    if (Engine::Stance* stance = character.Combat().FindStance(MeleeStance::ID))
        static_cast<MeleeStance&>(*stance).ForceCancel();
}

} // namespace Melee
