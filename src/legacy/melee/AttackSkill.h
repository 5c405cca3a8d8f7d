#pragma once

#include "engine/core/Event.h"
#include "engine/scripting/Location.h"
#include "engine/tween/Ease.h"
#include "legacy/melee/Attacks.h"
#include "legacy/melee/MeleeSequence.h"
#include "legacy/melee/StrikerShape.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Melee {

class Striker;

/// Playing one skill: its phases from time alone, its motion, its strikers, and the resolution of every blow that
/// lands (scripts, invincibility, the stance events, shields and the struck character's reaction).
class AttackSkill final : public TAttackState {
public:
    using TAttackState::TAttackState;

    MeleePhase Phase() const override;
    bool CanCancel() const;
    bool TryToCancel() override;
    void ForceCancel() override;
    /// Every striker may strike everyone again.
    void ClearHits();
    /// Resolves a blow of the current skill on the target without a striker, at the target's position.
    void RegisterNonStrikerHit(Engine::Character& target, const std::string& limb);

    Engine::Event<> EventAnticipation;
    Engine::Event<> EventStrike;
    Engine::Event<> EventRecovery;

private:
    void WhenEnter() override;
    void WhenUpdate() override;
    void WhenExit() override;

    /// The share of the attack that has passed: 1 when it has no length.
    float Progress() const;
    void UpdateMotion();
    void UpdateWarp(float t);
    void OnStrikeStart();
    void OnRecoveryStart();
    void StrikeFrame();
    /// The blow of the skill on the object; its point and limb come from the striker or the caller.
    void Resolve(const std::shared_ptr<Skill>& skill, Engine::SceneObject& struck, Engine::Vec3 point,
                 const std::string& limb, bool fromStriker);
    /// The tree that names the combo position: the matched one, else the weapon's own (a skill played outside its
    /// combos); null without a weapon.
    std::shared_ptr<ComboTree> WeaponTree() const;
    /// The stance events of the combo position, for a skill of a weapon.
    void RaiseUseHit();
    void RaisePlayHit();
    Engine::Vec3 StrikeDirection(const Skill& skill) const;
    void IgnoreTargetCollision(bool ignore);

    float m_StartTime = 0;
    std::shared_ptr<CancelMeleeSequence> m_Cancel;
    AttackDuration m_Duration;
    AttackSpeed m_Speed;
    MeleePhase m_PreviousPhase = static_cast<MeleePhase>(0);
    bool m_StartWarping = true;
    bool m_FinishWarping = true;
    Engine::Scripting::Location m_StartLocationSelf;
    Engine::Scripting::Location m_StartLocationTarget;
    Engine::Ease m_WarpEasing = Engine::Ease::Linear;
    Engine::Scripting::Location m_WarpLocationSelf;
    Engine::Scripting::Location m_WarpLocationTarget;
    Engine::Scripting::Args m_Args;
    int targetHitId = -1;
    /// Per striker id, the objects it has struck during this skill.
    std::map<std::int32_t, std::set<int>> m_HitsBuffer;
    std::vector<Engine::Ref<Striker>> m_Strikers;
    /// The colliders of the two characters were set to ignore each other.
    bool collisionIgnored = false;
    /// Counts the plays of this state: a handler may start another skill in the middle of a blow, whose records the
    /// old blow must not write.
    int m_Run = 0;
};

} // namespace Melee
