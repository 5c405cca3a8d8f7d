#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Vardello::Content {

/// The effects that dialogue cues can name.
enum class WorldEffect { Smoke, Sparkles, Glitch, Explosion };

/// Plays once around a character's middle.
Template EffectTemplate(WorldEffect effect);
/// The flames and embers of a campfire.
Template Flames();

/// Each adds a child that plays one burst, of about that radius, when it is told to.
ParticleSystem& AddSmokeBurst(SceneObject& parent, Vec3 position, float radius);
ParticleSystem& AddSparkleBurst(SceneObject& parent, Vec3 position, float radius, Color color);

} // namespace Vardello::Content
