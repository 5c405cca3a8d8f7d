#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class Character;
class Ragdoll;
class Renderer;
class SceneObject;
} // namespace Engine

namespace Content::Scripts::Units {

/// The parts of an older fighter that its template builds and hands to the unit before the unit is set up; the code
/// never writes them afterwards.
struct UnitBody {
    /// The framework character that it fights as; a unit without one cannot be set up.
    Engine::Ref<Engine::Character> character;
    /// The root that the pool re-parents and releases.
    Engine::Ref<Engine::SceneObject> originalRoot;
    /// May be missing.
    Engine::Ref<Engine::Ragdoll> ragdoll;
    /// The visual model, shown by Setup.
    Engine::Ref<Engine::SceneObject> modelRootObject;
    /// What the feedback systems tint.
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
};

} // namespace Content::Scripts::Units
