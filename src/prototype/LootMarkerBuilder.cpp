/*
 * Assembles loot visuals from primitives and looping emitters. Build hangs a sphere and three
 * emitters under a new child, while BuildGoldCoinPiles makes three piles that share one gold and
 * one sparkle material. Apply works on a finished marker: it looks up the child by the name
 * Sphere, which Build assigns, and then restyles the emitters below its object. It therefore
 * belongs on the marker's root, not on the object that holds the builder.
 */
#include "prototype/LootMarkerBuilder.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace Vardello::Prototype {

namespace {

/// A beam's fade: in quickly, then out over its life.
Gradient BeamFade(Color color, float peak)
{
    // The peak is reached after a tenth of the life, so a particle living 0.625 s brightens for
    // about 0.06 s and fades for the rest.
    return Gradient::Combine({{0, color}, {1, color}}, {{0, 0}, {0.1f, peak}, {1, 0}});
}

/// An empty child with one emitter, playing at once.
ParticleSystem& AddEmitter(SceneObject& parent, std::string name, Vec3 localPosition, const ParticleSettings& settings,
                           std::shared_ptr<Material> material)
{
    SceneObject& object = parent.AddChild(std::move(name), localPosition);
    ParticleSystem& emitter = object.Add<ParticleSystem>(settings, std::move(material));
    emitter.Play();
    return emitter;
}

/// A looping emitter in world space: the engine's cones already emit along the local y axis, straight up.
ParticleSettings Looping(float duration, Color startColor)
{
    // Particles already emitted stay where they are when the marker moves, because they do not
    // follow the emitter. Size, speed, rate and shape are left for the caller to fill in.
    return {.duration = duration, .looping = true, .startColor = startColor, .followEmitter = false};
}

} // namespace

std::shared_ptr<Material> LootMarkerBuilder::CreateEmissiveMaterial(Color color, float intensity)
{
    return Materials::Emissive(color, intensity);
}

std::shared_ptr<Material> LootMarkerBuilder::CreateParticleAdditiveMaterial(Color color)
{
    return Materials::Additive(color, Textures::Glow());
}

// Forwards to the builder, so that markers dressed by Apply and markers from Build share one
// material recipe.
std::shared_ptr<Material> LootMarkerAutoSetup::CreateEmissiveMaterial(Color color, float intensity)
{
    return LootMarkerBuilder::CreateEmissiveMaterial(color, intensity);
}

std::shared_ptr<Material> LootMarkerAutoSetup::CreateParticleAdditiveMaterial(Color color)
{
    return LootMarkerBuilder::CreateParticleAdditiveMaterial(color);
}

std::shared_ptr<Material> LootMarkerBuilder::CreateAndSaveGoldMaterial()
{
    return CreateEmissiveMaterial({1, 0.8f, 0.2f, 1}, 0.5f);
}

std::shared_ptr<Material> LootMarkerBuilder::CreateAndSaveParticleMaterial()
{
    return CreateParticleAdditiveMaterial({1, 0.8f, 0.2f, 1});
}

void LootMarkerBuilder::Build()
{
    // Each call adds another marker; earlier ones are neither replaced nor moved, so repeated
    // calls stack them in the same place.
    SceneObject& root = Object().AddChild(namePrefix);
    SceneObject& sphere = Primitives::Create(PrimitiveType::Sphere, &root);
    sphere.SetName("Sphere");
    sphere.SetLocalScale(0.35f);
    sphere.Get<Renderer>().material = CreateEmissiveMaterial(sphereColor, glowIntensity);

    ParticleSettings core = Looping(2, beamColor);
    core.size = 0.08f;
    core.speed = 8;
    // The divisor is the speed set above, so particles die at the beam's top: a height of 5 gives
    // 0.625 s. Change both together. The floor of 0.1 s means that even a height of 0 leaves a
    // beam of about 0.8.
    core.lifetime = std::max(beamHeight / 8, 0.1f);
    core.rate = 140;
    core.shape = EmitterShape::Cone;
    core.coneAngle = 0;
    core.radius = beamRadius;
    core.colorOverLife = BeamFade(beamColor, 0.9f);
    core.facing = ParticleFacing::Velocity;
    core.lengthScale = 3;
    core.stretch = 0;
    AddEmitter(root, "BeamCore", {0, 0.25f, 0}, core, CreateParticleAdditiveMaterial(beamColor));

    ParticleSettings glow = Looping(2, beamColor.WithAlpha(0.7f));
    glow.size = 0.18f;
    glow.speed = 6;
    // Same rule with speed 6: a height of 5 gives about 0.83 s. The 3 degree cone lets this softer
    // layer widen around the straight core.
    glow.lifetime = std::max(beamHeight / 6, 0.1f);
    glow.rate = 70;
    glow.shape = EmitterShape::Cone;
    glow.coneAngle = 3;
    glow.radius = 0.6f * beamRadius;
    glow.colorOverLife = BeamFade(beamColor, 0.6f);
    glow.facing = ParticleFacing::Velocity;
    glow.lengthScale = 2;
    // Alpha is scaled too: the default beam colour becomes 0.9, 0.675, 0.18 with alpha 0.9.
    const Color dimmed{beamColor.r * 0.9f, beamColor.g * 0.9f, beamColor.b * 0.9f, beamColor.a * 0.9f};
    AddEmitter(root, "BeamGlow", {0, 0.25f, 0}, glow, CreateParticleAdditiveMaterial(dimmed));

    ParticleSettings ground = Looping(2, beamColor.WithAlpha(0.5f));
    ground.size = 1.2f;
    // With no speed the particles stay where they are born. At 12 per second and 0.8 s of life
    // about ten overlap, each growing while it fades, which gives the pulse.
    ground.speed = 0;
    ground.lifetime = 0.8f;
    ground.rate = 12;
    ground.shape = EmitterShape::Circle;
    ground.radius = 0.1f;
    ground.radiusThickness = 1;
    ground.colorOverLife = Gradient::Combine({{0, beamColor}, {1, beamColor}}, {{0, 0.4f}, {1, 0}});
    ground.sizeOverLife = Curve::EaseInOut(0, 0.6f, 1, 1.6f);
    ground.facing = ParticleFacing::Camera;
    // Raised slightly so that the glow does not lie in the plane of a floor at the marker's
    // origin.
    AddEmitter(root, "GroundGlow", {0, 0.02f, 0}, ground, CreateParticleAdditiveMaterial(beamColor));
}

void LootMarkerBuilder::BuildGoldCoinPiles()
{
    // One material of each kind serves all three piles, so editing it later changes every pile at
    // once.
    const std::shared_ptr<Material> gold = CreateAndSaveGoldMaterial();
    const std::shared_ptr<Material> sparkle = CreateAndSaveParticleMaterial();
    CreateGoldPile("SmallGoldPile", 3, 0.15f, {0, 0, 0}, gold, sparkle);
    CreateGoldPile("MediumGoldPile", 7, 0.18f, {3, 0, 0}, gold, sparkle);
    CreateGoldPile("LargeGoldPile", 12, 0.22f, {6, 0, 0}, gold, sparkle);
    // The builder's fixed line. The piles are plain children of this object, and their two shared materials live
    // only as long as the piles: none of it is written to a file.
    Log::Info("[LootMarkerBuilder] Created 3 gold coin pile prefabs as children with persistent materials");
}

void LootMarkerBuilder::CreateGoldPile(std::string name, int coins, float coinSize, Vec3 position,
                                       const std::shared_ptr<Material>& goldMat,
                                       const std::shared_ptr<Material>& particleMat)
{
    SceneObject& root = Object().AddChild(std::move(name), position);
    const float thickness = coinSize * 0.1f;
    const float baseHeight = thickness * 0.5f;
    const float baseRadius = coinSize * 0.6f;
    // Caps of the two lowest layers; the third takes whatever is left. Twelve coins split into 6,
    // 4 and 2, seven into 3, 2 and 2. The minimum of 1 keeps both layers from being empty while
    // coins remain, so the angle below never divides by zero.
    const std::array<int, 2> caps{std::max(1, coins / 2), std::max(1, coins / 3)};
    int placed = 0;
    // A count of zero or less skips the loop, but the pile's object and its sparkle are still
    // created.
    for (int layer = 0; placed < coins && layer < 6; ++layer) {
        const int remaining = coins - placed;
        const int count = layer < 2 ? std::min(remaining, caps[static_cast<std::size_t>(layer)]) : remaining;
        // Layers shrink to 1, 0.7 and 0.4 of the base radius, so the pile narrows upwards; for
        // coins of 0.15 that is 0.09, 0.063 and 0.036.
        const float layerRadius = baseRadius * (1 - 0.3f * static_cast<float>(layer));
        const float height = baseHeight + thickness * static_cast<float>(layer) * 1.2f;
        for (int j = 0; j < count; ++j) {
            SceneObject& coin = Primitives::Create(PrimitiveType::Cylinder, &root);
            coin.SetName(fmt::format("Coin_L{}_{:02}", layer, j));
            coin.SetLocalScale({coinSize, thickness, coinSize});
            // The bottom layer is an even ring; higher coins are pulled inwards at random, by up
            // to 30%, so that they look tossed on.
            const float r = layer == 0 ? layerRadius : layerRadius * Random().Range(0.7f, 1.f);
            const float angle = static_cast<float>(j) / static_cast<float>(count) * 360 * DegToRad;
            coin.SetLocalPosition({std::cos(angle) * r, height, std::sin(angle) * r});
            // The random values are drawn into locals because C++ does not fix the order in which
            // call arguments are evaluated; inline calls could assign the draws to different axes.
            const float tiltX = Random().Range(-5.f, 5.f);
            const float turn = Random().Range(0.f, 360.f);
            const float tiltZ = Random().Range(-5.f, 5.f);
            coin.SetLocalRotation(Euler(tiltX, turn, tiltZ));
            coin.Get<Renderer>().material = goldMat;
        }
        placed += count;
    }
    AddGoldGlowEffect(root, coinSize, coins, particleMat);
}

void LootMarkerBuilder::AddGoldGlowEffect(SceneObject& root, float coinSize, int coins,
                                          const std::shared_ptr<Material>& particleMat)
{
    // Full strength is reached at 12 coins and more add nothing. Three coins give 0.25, hence a
    // speed of 1.5 and a rate of 38.75; twelve give 2.4 and 80.
    const float a = std::clamp(static_cast<float>(coins) / 12, 0.f, 1.f);
    ParticleSettings sparkle = Looping(3, {1, 1, 0.8f, 1});
    sparkle.size = 0.08f;
    sparkle.speed = 1.2f + 1.2f * a;
    sparkle.lifetime = 0.5f;
    sparkle.rate = 25 + 55 * a;
    sparkle.shape = EmitterShape::Sphere;
    sparkle.radius = coinSize * 0.4f;
    sparkle.radiusThickness = 0.8f;
    sparkle.radialSpeed = 0.1f;
    sparkle.colorOverLife =
        Gradient::Combine({{0, {1, 1, 0.9f, 1}}, {1, {1, 0.9f, 0.3f, 1}}}, {{0, 1}, {0.8f, 1}, {1, 0}});
    sparkle.sizeOverLife = Curve::EaseInOut(0, 0.5f, 1, 1.5f);
    AddEmitter(root, "GoldGlow", {0, coinSize * 0.3f, 0}, sparkle, particleMat);
}

void LootMarkerAutoSetup::Apply()
{
    // A marker without that child, or whose child has no renderer, skips this part and still gets
    // its emitters restyled.
    if (SceneObject* sphere = Object().FindChild("Sphere"))
        if (auto* renderer = sphere->Find<Renderer>())
            renderer->material = CreateEmissiveMaterial(sphereColor, sphereEmission);
    // Inactive emitters are included, so one switched on later already has the new look. All of
    // them get the same colour and peak, which replaces the separate fades that Build gives to
    // glow and ground.
    for (ParticleSystem* emitter : Object().FindAllInChildren<ParticleSystem>(Inactive::Include)) {
        emitter->material = CreateParticleAdditiveMaterial(beamColor);
        // Only emitters aligned to their velocity are lengthened, and only when shorter than 1;
        // the 3 and 2 set by Build stay as they are.
        if (emitter->settings.facing == ParticleFacing::Velocity && emitter->settings.lengthScale < 1)
            emitter->settings.lengthScale = 2;
        emitter->settings.colorOverLife = BeamFade(beamColor, 0.9f);
    }
}

} // namespace Vardello::Prototype
