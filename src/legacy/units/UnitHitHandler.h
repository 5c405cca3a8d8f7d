#pragma once

#include "engine/core/Math.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/units/AnimationDrivenHits.h"
#include "legacy/units/UnitPart.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Character;
class Tracked;
} // namespace Engine

namespace Content::Scripts::DataModels {
class ComboModel;
}

namespace Content::Scripts::SkillHits {
class SkillHitModel;
}

namespace Content::Scripts::Units {

class Unit;

/// What an older unit makes of the strikes that reach it: it may interrupt the attacker, counter, evade, lose its own
/// attack, be stunned, let the attacker's skill throw it back, and take the damage of the attacker's combo. A strike
/// is only understood through the attacker's current combo hit: an attacker that is no unit, or holds no combo at
/// the moment (one that went on cooldown while its skill still strikes, or an interrupt without one), is ignored.
class UnitHitHandler final : public UnitPart, public Utils::IAnimationDrivenHitsReceiver {
public:
    using SkillHitModel = SkillHits::SkillHitModel;

    /// The unit outlives the part's memory.
    explicit UnitHitHandler(Unit& unit);

    /// Hears the stance's before-hit, hit and after-hit events until the owner ends.
    void Subscribe(const Engine::Tracked& owner, Melee::MeleeStance& stance);

    /// A hit that an animation reports on this unit goes through the attacker's stance like a striker's; the last hit
    /// of the combo puts it on cooldown.
    void OnReceiveAnimationDrivenHit(Utils::AnimationDrivenHitData data) override;

private:
    /// The attacker and the combo hit that strikes, held for the length of a handler.
    struct Strike {
        Unit& attacker;
        std::shared_ptr<DataModels::ComboModel> combo;
        std::shared_ptr<SkillHitModel> hit;
    };

    static std::optional<Strike> StrikeOf(Engine::Character* attackerCharacter);

    /// Before the hit is resolved: the rolls that may answer it and whether this blow may make the unit fall back.
    void OnBeforeStrikerHit(Engine::Character* attackerCharacter, const std::string& limb, int targetId);
    /// The hit went through: a stun, or the hit's effect and damage.
    void OnTakeStrikerHit(const Melee::MeleeStance::HitEventData& data);
    /// The damage of one hit and what comes with it: limb training, buffs, camera shake and the floating text.
    void ApplyHit(const Strike& strike, const std::string& limb, int hitNumber, Engine::Vec3 direction);
    /// The blow is over: an invincibility that it caused ends.
    void OnAfterStrikerHit(Engine::Character* attackerCharacter);

    bool TryInterruptAttacker(const Strike& strike);
    bool TryStartKillCamera(const Strike& strike, const std::string& limb, int targetId);
    bool TryCounter(const Strike& strike);
    bool TryEvade(const SkillHitModel& hit) const;
    void InterruptOwnAttack(const SkillHitModel& hit);
    bool MayFallBack(const SkillHitModel& hit) const;
    /// Tells the attacker's stance whether this blow may make the unit fall back.
    void DecideFallback(const Strike& strike) const;
    bool TryStun(const Melee::MeleeStance::HitEventData& data, const SkillHitModel& hit);
    void PlayHitEffect(const Unit& attacker, Engine::Vec3 point) const;
    void TrainLimb(const Unit& attacker, const std::string& limb) const;
    void AddBuffsOnAttack(const Unit& attacker);
    void ShowDamage(double damage) const;
    /// Until the after-hit of this strike, and at most for the span.
    void BecomeInvincible(float seconds) const;

    Unit& unit;
    /// Whether the blow being settled on this unit kills it at once, past every resist: the kill camera's blow. It
    /// belongs to this unit's blow alone, never to the attacker's combo hit that other targets share.
    bool oneHitKill = false;
};

} // namespace Content::Scripts::Units
