#pragma once

#include "foundation/Prelude.h"

// The invisible shapes of world objects, each standing on its object's origin.
namespace Vardello::Content {

void AddBoxTrigger(SceneObject& object, float width, float depth);
void AddRoundTrigger(SceneObject& object, float radius);
/// Keeps walkers off a patch of ground while the object is active.
void AddFootprint(SceneObject& object, Vec2 size);
/// A child that blocks both walking and sight while it is active.
SceneObject& AddWall(SceneObject& parent, Vec2 size);

} // namespace Vardello::Content
