/*
 * Builds the templates for hits, trails, charges, rings and other combat effects, mostly coloured
 * by an aura and scaled by its intensity or by a given size. Most are stacks of particle layers,
 * made by the EffectParticles helpers and adjusted here. Trails, splashes and telegraphs instead
 * come with a function that fills a scene object with the components they need. Streaming layers
 * are given UntilStopped as their duration, so whoever shows one has to end it sooner.
 */
#include "content/combat/CombatEffects.h"

#include "combat/hits/SplashVisualizer.h"
#include "content/combat/EffectParticles.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/render/TrailRenderer.h"

namespace Vardello::Content::CombatEffects {

using namespace EffectParticles;

namespace {

/// Longer than any strike or flight; such effects are stopped when that ends.
constexpr float UntilStopped = 2.5f;
// Keeps a flat ring out of the ground's own plane, where the two would flicker against each other.
constexpr Vec3 JustAboveGround{0, 0.08f, 0};

Layer Raised(Layer layer, Vec3 position)
{
    layer.position = position;
    return layer;
}

/// Short-lived pictures renewed so quickly that they read as one flickering ball, which goes out with its emitter.
Layer Core(Stamp stamp, Color color, float size)
{
    // At 30 a second and 0.1 seconds each, about three pictures overlap at a time, so no gap shows
    // between them.
    Layer layer = Streaming(Flash(stamp, color, size, 0.1f), 30, UntilStopped);
    layer.onTop = false;
    layer.settings.rotation = {0, 360};
    layer.settings.followEmitter = true;
    return layer;
}

/// Thrown up from a disc of ground.
Layer Erupting(Layer layer, float radius)
{
    layer.settings.shape = EmitterShape::Cone;
    layer.settings.radius = radius;
    return layer;
}

} // namespace

Template Hit(const Aura& aura, bool heavy)
{
    // The root softens the effect of intensity: an aura of 1.44 is drawn 1.2 times as large, a
    // light hit at 1.56 and a heavy one at 2.22.
    const float size = (heavy ? 1.85f : 1.3f) * std::sqrt(aura.intensity);
    // Flames get claw marks at full size; other motifs get a smaller burst in the highlight colour
    // as the hot core.
    const bool claws = aura.motif == Aura::Motif::Flames;
    std::vector layers{Motes(aura, heavy ? 8 : 3, 7, 0.3f), Streaks(aura, heavy ? 12 : 7, heavy ? 15 : 11),
                       Flash(Stamp::Burst, aura.color, size, 0.15f),
                       Flash(claws ? Stamp::Claws : Stamp::Burst, aura.highlight, size * (claws ? 1 : 0.6f), 0.13f)};
    if (heavy)
        layers.push_back(Wave(Lerp(aura.color, aura.highlight, 0.5f), size * 1.15f, 0.18f, ParticleFacing::Camera));
    return Stack(fmt::format("Hit {} {}", aura.name, heavy), std::move(layers));
}

Template Vanish()
{
    const Aura smoke{"smoke", Color::Hex(0xD9CFE8), Colors::White, Aura::Motif::Mist};
    const Aura stars{"stars", Color::Hex(0xFFC93C), Color::Hex(0xFFF3B0), Aura::Motif::Glitter};
    return Stack("Vanish",
                 {Raised(Motes(smoke, 10, 4.5f, 0.75f), {0, 0.4f, 0}), Erupting(Motes(stars, 5, 9, 0.3f), 0.5f)});
}

Template Trail(const Aura& aura)
{
    // Captured by value, so the template does not depend on the caller's aura staying alive.
    return {
        "Trail " + aura.name, [aura](SceneObject& root) {
            Layer motes = Streaming(Motes(aura, 0, 1, 0.2f * aura.intensity), 0, UntilStopped);
            // Motes come by distance and not by time: 1.8 per metre at intensity 1, 4.8 at 1.5,
            // and none at 0.7 or below.
            motes.settings.ratePerMetre = 6 * std::max(aura.intensity - 0.7f, 0.f);
            motes.settings.maxParticles = 40;
            AddLayers(root, {motes});

            auto& ribbon = root.Add<TrailRenderer>();
            ribbon.lifetime = 0.2f;
            ribbon.startWidth = 0.5f * aura.intensity;
            ribbon.color = {{0, aura.highlight}, {0.35f, aura.color.WithAlpha(0.85f)}, {1, aura.color.WithAlpha(0)}};
        }};
}

Template Charge(const Aura& aura)
{
    Layer inward = Streaming(Wave(aura.highlight, 2, 0.3f, ParticleFacing::Camera), 6, UntilStopped);
    // Shrinks the wave from 2 to 0.2 while the gradient fades it in, so that the rings seem to be
    // drawn into the centre.
    inward.settings.sizeOverLife = Curve::Linear(0, 1, 1, 0.1f);
    inward.settings.colorOverLife = Gradient::Between(Colors::White.WithAlpha(0), Colors::White);
    inward.settings.followEmitter = true;
    return Stack("Charge " + aura.name,
                 {Streaming(Motes(aura, 0, 1.5f, 0.22f), 20, UntilStopped), inward,
                  Core(Stamp::Burst, aura.color, 1.15f), Core(Stamp::Disc, aura.highlight, 0.6f)});
}

Template ShockRing(const Aura& aura, float radius)
{
    return Stack(fmt::format("Shock ring {} {}", aura.name, radius),
                 {Raised(Wave(aura.highlight, radius * 1.4f, 0.3f, ParticleFacing::Ground), JustAboveGround),
                  Erupting(Motes(aura, RoundToInt(radius * 4), 9, 0.5f), radius * 0.7f),
                  Erupting(Streaks(aura, RoundToInt(radius * 3), 18), radius * 0.6f)});
}

Template Dust(float radius)
{
    const Aura dust{"dust", Color::Hex(0xF0DCC0), Color::Hex(0xFFFAF0), Aura::Motif::Mist};
    Layer ring = Motes(dust, 16, 0, 0.9f);
    ring.settings.colorOverLife = Gradient::FadeOut(0.6f);
    ring.settings.sizeOverLife = Curve::Polyline({{0, 0.6f}, {0.3f, 1.2f}, {1, 0.2f}});
    ring.settings.shape = EmitterShape::Circle;
    ring.settings.radiusThickness = 0;
    // Tied to the radius so that a wider ring also spreads faster: 5.6 to 7.2 for a radius of 2.
    ring.settings.speed = {radius * 2.8f, radius * 3.6f};
    return Stack(fmt::format("Dust {}", radius), {Raised(ring, {0, 0.35f, 0})});
}

Template Splash(const Aura& aura)
{
    return {"Splash " + aura.name, [aura](SceneObject& root) {
                root.Add<SplashVisualizer>().look = {.fillColor = aura.color.WithAlpha(0.3f),
                                                     .endColor = Lerp(aura.color, aura.highlight, 0.6f),
                                                     .startColor = aura.color.WithAlpha(0.3f),
                                                     .segments = 40,
                                                     .yOffset = 0.05f,
                                                     .startFraction = 0.1f,
                                                     .easePower = 0.4f,
                                                     .trailingWidth = 1,
                                                     .trailingEasePower = 0.8f};
            }};
}

Template Telegraph()
{
    return {"Telegraph", [](SceneObject& root) { root.Add<GroundTelegraph>(); }};
}

Template Orb(const Aura& aura, float radius)
{
    return Stack(fmt::format("Orb {} {}", aura.name, radius),
                 {Streaming(Motes(aura, 0, 2, radius * 0.45f), 45, UntilStopped),
                  Core(Stamp::Burst, aura.color, radius * 2.1f), Core(Stamp::Disc, aura.highlight, radius)});
}

Template Crest(const Aura& aura, float width)
{
    constexpr int Jets = 3;
    std::vector<Layer> layers;
    for (int jet = 0; jet < Jets; ++jet) {
        // The jets sit at -1, 0 and 1 for a width of 3. The 1 subtracted is the middle index of
        // three, so it has to change with Jets.
        const float side = static_cast<float>(jet - 1) * width / Jets;
        // The outer jets are set back, by 0.4 at a width of 3, which bends the row into an arc.
        const Vec3 place{side, 0.2f, -0.4f * std::abs(side)};
        layers.push_back(Raised(Erupting(Streaming(Motes(aura, 0, 6, 0.65f), 28, UntilStopped), width / 6), place));
    }
    layers.push_back(Erupting(Streaming(Streaks(aura, 0, 14), 40, UntilStopped), width / 2.5f));
    return Stack(fmt::format("Crest {} {}", aura.name, width), std::move(layers));
}

} // namespace Vardello::Content::CombatEffects
