#pragma once

#include "engine/core/Event.h"
#include "legacy/melee/AttackMotionWarp.h"
#include "legacy/melee/Attacks.h"
#include "legacy/melee/MeleeSequence.h"
#include "legacy/melee/StrikerHits.h"

#include <memory>
#include <string>
#include <vector>

namespace Melee {

class Striker;

/// Playing one skill: its phases from time alone, its motion, and its strikers, whose new blows it hands to a
/// HitResolver.
class AttackSkill final : public TAttackState {
public:
    /// The machine outlives the state.
    using TAttackState::TAttackState;

    /// The phase that time has reached; whether the skill's cancel span lets it end now; a cancel that ends it
    /// where it may; and its end at once.
    MeleePhase Phase() const override;
    bool CanCancel() const;
    bool TryToCancel() override;
    void ForceCancel() override;
    /// Every striker may strike everyone again.
    void ClearHits();
    /// Resolves a blow of the current skill on the target without a striker, at the target's position.
    void RegisterNonStrikerHit(Engine::Character& target, const std::string& limb);

    /// Raised as the skill enters its anticipation, strike and recovery.
    Engine::Event<> EventAnticipation;
    Engine::Event<> EventStrike;
    Engine::Event<> EventRecovery;

private:
    void WhenEnter() override;
    void WhenUpdate() override;
    void WhenExit() override;

    /// The share of the attack that has passed: 1 when it has no length.
    float Progress() const;
    /// Root motion or the warp, as the skill's motion has it.
    void UpdateMotion();
    /// The first frame of the strike: its sound, the use-hit event, and the strikers of the weapon that take part.
    void OnStrikeStart();
    /// The first frame of the recovery: the strikers stop, and the play-hit event.
    void OnRecoveryStart();
    /// Every listed striker that still exists stops.
    void StopStrikers();
    /// Every frame of the strike: all strikers' new blows are collected before any is resolved.
    void StrikeFrame();
    /// Collects the strikers that the skill uses from the weapon's prop, or from the character without one.
    void CollectStrikers(const Skill& skill);
    /// Resolves the collected blows that the player deals or takes, and records each one.
    void ResolveStrikes(const std::shared_ptr<Skill>& skill, const std::vector<StrikeOutput>& accepted);
    /// The tree that names the combo position: the matched one, else the weapon's own (a skill played outside its
    /// combos); null without a weapon.
    std::shared_ptr<ComboTree> WeaponTree() const;
    /// The stance events of the combo position, for a skill of a weapon.
    void RaiseUseHit();
    void RaisePlayHit();
    void IgnoreTargetCollision(bool ignore);
    /// The target plays the skill's sync reaction from its start, for a warp that carries both.
    void StartSyncReaction(const Skill& skill);

    float m_StartTime = 0;
    std::shared_ptr<CancelMeleeSequence> m_Cancel;
    AttackDuration m_Duration;
    AttackSpeed m_Speed;
    MeleePhase m_PreviousPhase = static_cast<MeleePhase>(0);
    AttackMotionWarp m_Warp;
    Engine::Scripting::Args m_Args;
    /// What the strikers have struck during this skill.
    StrikerHits m_Hits;
    std::vector<Engine::Ref<Striker>> m_Strikers;
    /// The colliders of the two characters were set to ignore each other.
    bool collisionIgnored = false;
    /// Counts the plays of this state: a handler may start another skill in the middle of a blow, whose records the
    /// old blow must not write.
    int m_Run = 0;
};

} // namespace Melee
