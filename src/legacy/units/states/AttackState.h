#pragma once

#include "engine/core/Ref.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/units/states/FsmState.h"

#include <memory>
#include <vector>

namespace Content::Scripts::Units {
class Unit;
}

namespace Melee {
class MeleeStance;
class Striker;
} // namespace Melee

namespace Content::Scripts::States::StateVariants {

struct AttackStateData {
    /// Whether the attack's warning has been shown.
    bool AlertUsed = false;
    DataModels::ComboTypes ComboType = DataModels::ComboTypes::Attack;
    Engine::Ref<Melee::MeleeStance> MeleeStanceCache;
    /// Game time before which no input is given.
    float NextAttackTime = 0;
    /// The strikers of the weapon that the combo's hits use.
    std::vector<Engine::Ref<Melee::Striker>> StrikersCache;
    Engine::Ref<Units::Unit> Target;
    /// Picked on entry when none is given.
    std::shared_ptr<DataModels::ComboModel> Combo;
};

/// One attack with one combo: prepares the weapon's strikers, waits out the warning delay, and feeds the combo's hits
/// to the melee stance as key inputs, at least INPUT_USE_DELAY apart, until the combo is spent or the target lost.
class AttackState final : public FsmState<Units::Unit, AttackStateData> {
public:
    /// Seconds between two inputs.
    static constexpr float INPUT_USE_DELAY = 0.25f;

    AttackState() : FsmState("Attack", false) {}

    /// Back to the unit's combat state, first cancelling the stance's attack when asked to.
    static void ToCombat(Units::Unit& unit, bool withReset);

protected:
    void OnEnter(Units::Unit& unit, AttackStateData& data) override;
    void OnExit(Units::Unit& unit, AttackStateData& data) override;
    void OnUpdate(Units::Unit& unit, AttackStateData& data, float deltaTime) override;

private:
    /// False, after leaving the state, when the target is lost or out of reach.
    static bool TrackTarget(Units::Unit& unit, AttackStateData& data, DataModels::ComboModel& combo,
                            const SkillHits::SkillHitModel& nextHit);
    /// The attack's warning, once per attack.
    static void ShowAlert(Units::Unit& unit, AttackStateData& data);
    static void PrepareStrikers(const AttackStateData& data, const SkillHits::SkillHitModel& nextHit);
    static void GiveInput(Units::Unit& unit, AttackStateData& data, const DataModels::ComboModel& combo,
                          const SkillHits::SkillHitModel& nextHit);
};

} // namespace Content::Scripts::States::StateVariants
