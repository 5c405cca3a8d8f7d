/*
 * Builds the particle effects of the world: single bursts of smoke, sparkles and glitches, and the
 * steady fire of a camp. AddBurst sets up what the bursts have in common, and AddSmoke,
 * AddSparkles and AddGlitch then change the settings through the reference it returns. The same
 * smoke and sparkles serve two uses: EffectTemplate wraps them in a template, while AddSmokeBurst
 * and AddSparkleBurst attach them to a parent and wait to be played.
 */
#include "content/world/WorldEffects.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Content {

namespace {

// Start area and speed both scale with the radius: a radius of 2 starts particles within 1 and
// throws them at 3 to 7, which the drag then slows. The size is left to the caller.
ParticleSystem& AddBurst(SceneObject& object, int count, float radius, std::shared_ptr<Texture> texture)
{
    auto& burst = object.Add<ParticleSystem>(ParticleSettings{}, Materials::Transparent({}, std::move(texture)));
    ParticleSettings& settings = burst.settings;
    settings.duration = 0.1f;
    settings.burst = count;
    settings.radius = radius * 0.5f;
    settings.lifetime = {0.6f, 1.1f};
    settings.speed = {radius * 1.5f, radius * 3.5f};
    settings.drag = 3;
    settings.rotation = {0, 360};
    settings.spin = {-90, 90};
    return burst;
}

ParticleSystem& AddSmoke(SceneObject& object, float radius)
{
    ParticleSystem& smoke = AddBurst(object, 14, radius, Textures::Puff());
    smoke.settings.size = {0.9f, 1.6f};
    // Negative, so the puffs rise, while the sparkles' positive gravity pulls them down.
    smoke.settings.gravity = -2;
    smoke.settings.secondColor = Color::Hex(0xCFC3E6);
    smoke.settings.sizeOverLife = Curve::Linear(0, 0.6f, 1, 1.2f);
    return smoke;
}

ParticleSystem& AddSparkles(SceneObject& object, float radius, Color color)
{
    // The wider radius throws stars past smoke of the same radius: for 1, speeds of 2.1 to 4.9
    // against 1.5 to 3.5.
    ParticleSystem& sparkles = AddBurst(object, 26, radius * 1.4f, Textures::Star());
    sparkles.settings.size = {0.4f, 0.9f};
    sparkles.settings.gravity = 2;
    sparkles.settings.secondColor = color;
    sparkles.settings.sizeOverLife = Curve::Linear(0, 1, 1, 0.2f);
    return sparkles;
}

/// Scraps of a broken picture.
void AddGlitch(SceneObject& object)
{
    ParticleSettings& settings = AddBurst(object, 20, 2.2f, nullptr).settings;
    settings.duration = 0.7f;
    // Scraps keep coming after the first 20: 0.7 seconds at this rate adds about 77.
    settings.rate = 110;
    settings.lifetime = {0.1f, 0.3f};
    // Undoes the burst's motion and turning, so the scraps flicker upright where they appear.
    settings.speed = settings.rotation = settings.spin = 0;
    settings.size = {0.12f, 0.42f};
    settings.startColor = Color::Hex(0x3DF5FF);
    settings.secondColor = Color::Hex(0xFF3DD8);
}

void BuildEffect(SceneObject& root, WorldEffect effect)
{
    // The root stands at the feet, and plays the systems below it.
    root.Add<ParticleSystem>().settings.duration = 1;
    SceneObject& middle = root.AddChild("Burst", {0, 1, 0});
    switch (effect) {
    case WorldEffect::Smoke:
        AddSmoke(middle, 1);
        break;
    case WorldEffect::Sparkles:
        AddSparkles(middle, 1, Color::Hex(0xFFD23F));
        break;
    case WorldEffect::Glitch:
        AddGlitch(middle);
        break;
    case WorldEffect::Explosion:
        // The smoke's settings are recoloured in place, so the puffs become fire.
        ParticleSettings& fire = AddSmoke(middle, 1.8f).settings;
        fire.startColor = Color::Hex(0xFFD23F);
        fire.secondColor = Color::Hex(0xF0482A);
        // On a child of its own, because the middle object already carries the fire's system.
        AddSparkles(middle.AddChild("Sparks"), 2, Color::Hex(0xFF9A2E));
        break;
    }
}

// Two looping systems, the embers on a child. At 20 a second and a mean life of 0.7 seconds, about
// 14 flames are alive at once, and the embers come to between five and six.
void BuildFlames(SceneObject& root)
{
    ParticleSettings flames{.looping = true, .rate = 20, .shape = EmitterShape::Cone, .radius = 0.25f, .coneAngle = 6};
    flames.lifetime = {0.55f, 0.85f};
    flames.speed = {1.1f, 1.8f};
    flames.size = {0.65f, 0.95f};
    flames.rotation = {0, 360};
    flames.sizeOverLife = Curve::Linear(0, 1, 1, 0.1f);
    flames.colorOverLife = {{0, Color::Hex(0xFFF3A0)}, {0.3f, Color::Hex(0xFFAE2B)}, {1, Color::Hex(0xF0402A, 0.7f)}};
    root.Add<ParticleSystem>(flames, Materials::Transparent({}, Textures::Puff()));

    ParticleSettings embers{.looping = true, .rate = 4, .shape = EmitterShape::Cone, .radius = 0.3f, .coneAngle = 18};
    embers.lifetime = {1, 1.8f};
    embers.speed = {1.2f, 2};
    embers.size = {0.07f, 0.13f};
    embers.startColor = Color::Hex(0xFFC24A);
    root.AddChild("Embers").Add<ParticleSystem>(embers, Materials::Transparent({}, Textures::Disc()));
}

} // namespace

Template EffectTemplate(WorldEffect effect)
{
    // The effect is captured by value, since the template runs the builder after this function has
    // returned.
    return {"WorldEffect" + EnumNames<WorldEffect>::GetName(effect),
            [effect](SceneObject& root) { BuildEffect(root, effect); }};
}

Template Flames()
{
    return {"Flames", BuildFlames};
}

ParticleSystem& AddSmokeBurst(SceneObject& parent, Vec3 position, float radius)
{
    ParticleSystem& smoke = AddSmoke(parent.AddChild("Smoke", position), radius);
    // Keeps the burst from going off when its object becomes active; the caller plays it through
    // the returned reference.
    smoke.settings.playOnEnable = false;
    return smoke;
}

ParticleSystem& AddSparkleBurst(SceneObject& parent, Vec3 position, float radius, Color color)
{
    ParticleSystem& sparkles = AddSparkles(parent.AddChild("Sparkles", position), radius, color);
    sparkles.settings.playOnEnable = false;
    return sparkles;
}

} // namespace Vardello::Content
