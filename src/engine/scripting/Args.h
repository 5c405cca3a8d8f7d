#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Scripting {

/// What a running script acts on: its own object and its target. Both read as missing once destroyed, so a script
/// may keep a copy across frames. Copying is cloning; a copy can be retargeted without touching the original.
class Args {
public:
    Args() = default;
    explicit Args(SceneObject* self, SceneObject* target = nullptr) : self(self), target(target) {}

    /// Null when there is none or it has been destroyed.
    SceneObject* Self() const { return self; }
    SceneObject* Target() const { return target; }

    void ChangeSelf(SceneObject* object) { self = object; }
    void ChangeTarget(SceneObject* object) { target = object; }
    /// The same self with another target.
    Args WithTarget(SceneObject* object) const { return Args(self, object); }

private:
    Ref<SceneObject> self;
    Ref<SceneObject> target;
};

} // namespace Engine::Scripting
