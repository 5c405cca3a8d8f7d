/*
 * Supplies the ready-made particle layers of combat effects and turns lists of them into
 * templates. Flash, Wave, Streaks and Motes each return a plain Layer that the caller may still
 * alter, for example through Streaming. Stack keeps the finished list inside a template, and
 * AddLayers later makes one emitter per layer under a silent lead. Materials are shared by name
 * between layers of the same stamp and depth behaviour.
 */
#include "content/combat/EffectParticles.h"

#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Content::EffectParticles {

namespace {

/// A white shape, given how far inside it each point of [-1, 1] lies.
std::shared_ptr<Texture> PaintShape(float (*depthAt)(Vec2 point))
{
    constexpr int Size = 128;
    return Texture::Paint(Vec2i(Size), [depthAt](Vec2 uv) {
        // The square of [-1, 1] spans Size pixels, so a depth times Size / 2 is a depth in pixels.
        // Alpha is 0 on the outline and full one pixel inside it, at a depth of 1/64, which gives
        // a smooth edge one pixel wide.
        return Colors::White.WithAlpha(Clamp01(depthAt(uv * 2.f - 1.f) * Size / 2));
    });
}

/// The jagged star of a comic's punch.
float BurstDepth(Vec2 point)
{
    // The angle is mapped from a full turn to 0 to 10, so the star has ten spikes. The whole part
    // numbers the spike and the fraction tells where within it the point lies.
    const float spike = (std::atan2(point.y, point.x) / Pi + 1) * 5;
    const float tip = FloorToInt(spike) % 2 == 0 ? 0.98f : 0.74f;
    // The outline reaches the tip in the middle of a spike, at fraction 0.5, and falls to 0.42
    // where two spikes meet. Even spikes reach 0.98 and odd ones 0.74, so long and short ones
    // alternate.
    return Lerp(tip, 0.42f, std::abs(Repeat(spike, 1) - 0.5f) * 2) - Length(point);
}

/// Three curved slashes.
float ClawsDepth(Vec2 point)
{
    // Adding a share of y squared bends the slashes: a line of constant across moves 0.22 sideways
    // between its middle and y = 1.
    const float across = point.x + 0.22f * point.y * point.y;
    // Picks the nearest of three slashes whose middles lie 0.36 apart. A point with across 0.5
    // gives 1.39, so it belongs to slash 1, at a distance of 0.14 from its middle.
    const float claw = Clamp(std::round(across / 0.36f), -1.f, 1.f);
    const float along = point.y / (claw == 0 ? 0.98f : 0.8f);
    // Half the width of a slash is 0.12 at its middle and tapers to nothing at its ends, which lie
    // at 0.98 for the central slash and 0.8 for the outer two.
    return 0.12f * (1 - along * along) - std::abs(across - claw * 0.36f);
}

float ShardDepth(Vec2 point)
{
    // The smallest of the three depths keeps only what lies inside all the edges: a diamond cut
    // flat at y = 0.8 and y = -0.6. It is 0.79 wide to each side at y = 0.
    return std::min({0.95f - std::abs(point.x) * 1.2f - std::abs(point.y) * 0.7f, 0.8f - point.y, point.y + 0.6f});
}

std::shared_ptr<Texture> TextureOf(Stamp stamp)
{
    switch (stamp) {
    case Stamp::Ring:
        return Textures::Ring();
    case Stamp::Star:
        return Textures::Star();
    case Stamp::Puff:
        return Textures::Puff();
    case Stamp::Burst:
        return PaintShape(BurstDepth);
    case Stamp::Claws:
        return PaintShape(ClawsDepth);
    case Stamp::Shard:
        return PaintShape(ShardDepth);
    default:
        return Textures::Disc();
    }
}

/// Blended rather than added, since added light washes out to white on the town's bright ground.
std::shared_ptr<const Material> MaterialOf(const Layer& layer)
{
    // The stamp and onTop are all that the material takes from a layer, so they make up its name.
    // Colour and size stay in the particle settings, which lets differently coloured layers share
    // a material. Anything more that the material takes from a layer must go into the name too.
    const auto name = fmt::format("Effect {} {}", EnumNames<Stamp>::GetName(layer.stamp), layer.onTop);
    return Resources::FindOrMake<Material>(name, [&] {
        auto material = Materials::Transparent({}, TextureOf(layer.stamp));
        material->alwaysOnTop = layer.onTop;
        return material;
    });
}

// Holds full size up to that share of the lifetime, then falls evenly to nothing. Shrinking(0.4)
// is at half size when 0.7 of the life has passed.
Curve Shrinking(float from)
{
    return Curve::Polyline({{0, 1}, {from, 1}, {1, 0}});
}

} // namespace

Template Stack(std::string name, std::vector<Layer> layers)
{
    return {std::move(name), [layers = std::move(layers)](SceneObject& root) { AddLayers(root, layers); }};
}

void AddLayers(SceneObject& root, const std::vector<Layer>& layers)
{
    // The root emits nothing: it plays the others, and tells how long they take.
    auto& lead = root.Add<ParticleSystem>(ParticleSettings{.duration = 0, .lifetime = 0});
    int order = 1;
    for (const Layer& layer : layers) {
        auto& emitter = root.AddChild("Layer", layer.position).Add<ParticleSystem>(layer.settings, MaterialOf(layer));
        emitter.sortingOrder = ++order;
        // The lead starts at 0 and is raised to the longest layer, whatever the order of the list.
        // An empty list leaves it at 0.
        lead.settings.duration = std::max(lead.settings.duration, emitter.Length());
    }
}

Layer Flash(Stamp stamp, Color color, float size, float seconds)
{
    // A flash of size 7 that lasts 0.5 seconds appears at 5.95, reaches 7 after 0.125 seconds and
    // has shrunk to 1.75 at its end. It is drawn on top unless the caller clears onTop.
    return {stamp,
            {.duration = 0.05f,
             .burst = 1,
             .lifetime = seconds,
             .speed = 0,
             .size = size,
             .rotation = {-50, 50},
             .startColor = color,
             .colorOverLife = Gradient::FadeOut(0.7f),
             .sizeOverLife = Curve::Polyline({{0, 0.85f}, {0.25f, 1}, {1, 0.25f}})},
            true};
}

Layer Wave(Color color, float diameter, float seconds, ParticleFacing facing)
{
    // The ring starts at a fifth of its diameter. The steep first tangent, 2.2 against an average
    // climb of 0.8, makes it grow fastest at the start.
    return {Stamp::Ring,
            {.duration = 0.05f,
             .burst = 1,
             .lifetime = seconds,
             .speed = 0,
             .size = diameter,
             .startColor = color,
             .colorOverLife = Gradient::FadeOut(0.3f),
             .sizeOverLife = {{0, 0.2f, 0, 2.2f}, {1, 1}},
             .facing = facing}};
}

Layer Streaks(const Aura& aura, int count, float speed)
{
    return {Stamp::Disc,
            {.duration = 0.05f,
             .burst = count,
             .radius = 0.3f,
             .lifetime = {0.18f, 0.32f},
             .speed = {speed * 0.6f, speed},
             .size = {0.08f, 0.14f},
             .startColor = aura.highlight,
             .secondColor = aura.color,
             .drag = 5,
             .colorOverLife = {},
             .sizeOverLife = Shrinking(0.4f),
             .facing = ParticleFacing::Velocity,
             .stretch = 0.07f}};
}

Layer Motes(const Aura& aura, int count, float speed, float size)
{
    Layer layer{Stamp::Disc,
                {.duration = 0.05f,
                 .burst = RoundToInt(static_cast<float>(count) * aura.intensity),
                 .radius = size,
                 .lifetime = {0.3f, 0.55f},
                 .speed = {speed * 0.4f, speed},
                 .size = {size * 0.6f, size * 1.2f},
                 .rotation = {0, 360},
                 .spin = {-240, 240},
                 .startColor = aura.color,
                 .secondColor = aura.highlight,
                 .drag = 4,
                 .colorOverLife = {},
                 .sizeOverLife = Shrinking(0.35f)}};
    // What is set above holds for every motif, and a case below overrides only what sets its motif
    // apart. Positive gravity pulls down, so stones and glitter drop while flames and mist rise.
    ParticleSettings& settings = layer.settings;
    switch (aura.motif) {
    case Aura::Motif::Sparks:
        layer.stamp = Stamp::Star;
        break;
    case Aura::Motif::Flames:
        layer.stamp = Stamp::Puff;
        settings.gravity = -12;
        settings.colorOverLife = {{0.2f, Colors::White}, {1, aura.color.WithAlpha(0.7f)}};
        break;
    case Aura::Motif::Stones:
        layer.stamp = Stamp::Shard;
        settings.gravity = 12;
        settings.drag = 1;
        settings.startColor = aura.color.Shaded(0.6f);
        break;
    case Aura::Motif::Mist:
        layer.stamp = Stamp::Puff;
        settings.gravity = -1.5f;
        settings.colorOverLife = Gradient::Between(Colors::White.WithAlpha(0.85f), Colors::White.WithAlpha(0));
        // Mist spreads as it fades, from 0.7 to 1.7 times its size, where the other motifs shrink
        // away.
        settings.sizeOverLife = Curve::Linear(0, 0.7f, 1, 1.7f);
        break;
    case Aura::Motif::Glitter:
        layer.stamp = Stamp::Star;
        settings.gravity = 3;
        settings.size = {size, size * 1.8f};
        break;
    }
    return layer;
}

Layer Streaming(Layer layer, float perSecond, float seconds)
{
    // The burst is cleared so that the stream starts evenly. A rate of 50 over 2 seconds emits
    // about 100 particles, and the last of them live on past that by their own lifetime. The layer
    // is taken by value, so the caller's own stays a burst.
    layer.settings.burst = 0;
    layer.settings.rate = perSecond;
    layer.settings.duration = seconds;
    return layer;
}

} // namespace Vardello::Content::EffectParticles
