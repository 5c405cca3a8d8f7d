#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Melee {
class MeleeStance;
}

namespace Content::Scripts::States::StateVariants {

struct ReactionStateData {
    /// Seconds of the reaction left.
    float Duration = 0;
    Engine::Ref<Units::Unit> Attacker;
    /// The unit's rotation on entry, which the attacker's strikes may not turn.
    Engine::Quat InitialRotation{1, 0, 0, 0};
    Engine::Ref<Melee::MeleeStance> AttackerMeleeStanceCache;
};

/// The unit stands in a reaction for a given time while its attacker's strikes land, without being turned by them.
class ReactionState final : public FsmState<Units::Unit, ReactionStateData> {
public:
    explicit ReactionState(bool selfExitOnly) : FsmState("Reaction", selfExitOnly) {}

protected:
    void OnEnter(Units::Unit& unit, ReactionStateData& data) override;
    void OnExit(Units::Unit&, ReactionStateData&) override {}
    void OnUpdate(Units::Unit& unit, ReactionStateData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
