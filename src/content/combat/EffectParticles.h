#pragma once

#include "content/combat/Aura.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

/// The layers that combat effects are stacked from.
namespace Vardello::Content::EffectParticles {

enum class Stamp { Disc, Ring, Star, Puff, Burst, Claws, Shard };

/// One emitter of an effect.
struct Layer {
    Stamp stamp = Stamp::Disc;
    ParticleSettings settings;
    /// Shows through the fighters, inside whose bodies blows land.
    bool onTop = false;
    Vec3 position;
};

/// A template of these layers, drawn in order; the name must tell it from every other. Its root lasts as long as any.
Template Stack(std::string name, std::vector<Layer> layers);
/// Adds the layers to an effect under construction.
void AddLayers(SceneObject& root, const std::vector<Layer>& layers);

/// One picture that pops up at full size and shrinks away.
Layer Flash(Stamp stamp, Color color, float size, float seconds);
/// A ring that races out to a diameter.
Layer Wave(Color color, float diameter, float seconds, ParticleFacing facing);
/// Bright streaks that shoot out.
Layer Streaks(const Aura& aura, int count, float speed);
/// A burst of the aura's own stuff.
Layer Motes(const Aura& aura, int count, float speed, float size);
/// The layer as a steady stream instead of a burst.
Layer Streaming(Layer layer, float perSecond, float seconds);

} // namespace Vardello::Content::EffectParticles
