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
/// How far the hero's arms reach past the margin that the walking mesh keeps from what blocks it, its rounding
/// included. A person or a thing blocks that much wider than it is drawn, so that he stops wholly outside it.
inline constexpr float HeroReach = 0.35f;
/// The drawn footprint, wider by the hero's reach on every side of the ground.
Engine::Bounds BlockingFootprint(const SceneObject& object, const SceneObject* skipped = nullptr);
/// The box, wider by the hero's reach on every side of the ground.
Engine::Bounds WithHeroReach(Engine::Bounds box);
/// A child that blocks both walking and sight while it is active.
SceneObject& AddWall(SceneObject& parent, Vec2 size);

} // namespace Vardello::Content
