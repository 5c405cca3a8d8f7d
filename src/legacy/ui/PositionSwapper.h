#pragma once

#include "engine/scene/SceneObject.h"

/// Brings a fighter back from its ragdoll: the controller goes to where the ragdoll lies, and the ragdoll back under
/// the figure.
class PositionSwapper : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Controller;
    Engine::Ref<Engine::SceneObject> Mannequin;
    Engine::Ref<Engine::SceneObject> Ragdoll;

    /// Runs ExecuteWithDelay at once.
    void Execute() { ExecuteWithDelay(); }
    /// Places the controller 1 unit above the ragdoll, turned as it lies, and puts the ragdoll at the figure's origin.
    void ExecuteWithDelay();
};
