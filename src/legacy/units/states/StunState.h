#pragma once

#include "engine/character/CombatRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Engine {
class SceneObject;
}

namespace Content::Scripts::States::StateVariants {

class StunStateData {
public:
    StunStateData(Engine::ReactionInput reactionInput, Engine::SceneObject* attacker, Engine::Vec3 stunTextPosition)
        : ReactionInput(reactionInput), StunTextPosition(stunTextPosition), attacker(attacker)
    {
    }

    /// The attacking character's object; null once it is gone.
    Engine::SceneObject* Attacker() const { return attacker; }

    Engine::ReactionInput ReactionInput;
    /// Where "STUN" shows: where the unit stood when hit.
    Engine::Vec3 StunTextPosition;
    /// Seconds of the stun left.
    float StunTimer = 0;

private:
    Engine::Ref<Engine::SceneObject> attacker;
};

/// The unit plays its stun reaction for its stun time and shows "STUN"; a new stun starts the time afresh.
class StunState final : public FsmState<Units::Unit, StunStateData> {
public:
    StunState() : FsmState("Stun", false) {}

protected:
    void OnEnter(Units::Unit& unit, StunStateData& data) override;
    void OnExit(Units::Unit&, StunStateData&) override {}
    void OnUpdate(Units::Unit& unit, StunStateData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
