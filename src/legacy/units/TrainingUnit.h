#pragma once

#include "legacy/units/Unit.h"

namespace Content::Scripts::Units {

/// A practice dummy: it faces a fixed target from its creation on and hides its attack indicator.
class TrainingUnit final : public Unit {
public:
    /// What the dummy targets.
    Engine::Ref<Engine::SceneObject> target;
    /// Its first child is the indicator.
    Engine::Ref<Engine::SceneObject> attackIndicator;

private:
    // Takes the place of the unit's own creation callback.
    void OnCreate() override;
};

} // namespace Content::Scripts::Units
