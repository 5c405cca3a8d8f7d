#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

// The invisible shapes of world objects, each standing on its object's origin.
namespace Vardello::Content {

void AddBoxTrigger(SceneObject& object, float width, float depth);
void AddRoundTrigger(SceneObject& object, float radius);
/// Keeps walkers off a patch of ground while the object is active.
void AddFootprint(SceneObject& object, Vec2 size, Vec2 center = {});
/// The box, in the object's own space, around what its meshes and those of its descendants draw at a walker's
/// height: shadows and mats on the ground, and what hangs overhead, are walked over or under. Fighters count as they
/// stand now. The skipped subtree is left out. Empty (no extents) where nothing is drawn there.
Engine::Bounds DrawnFootprint(const SceneObject& object, const SceneObject* skipped = nullptr);
/// A child that blocks both walking and sight while it is active.
SceneObject& AddWall(SceneObject& parent, Vec2 size);

} // namespace Vardello::Content
