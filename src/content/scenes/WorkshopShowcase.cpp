/*
 * Sets out a small exhibition of what the engine can draw and simulate: textured and plain shapes,
 * ground telegraphs, a blade with a trail, a flashing bag, a dummy that falls over and a beam of
 * particles. Each exhibit has its own object under one parent and its own fixed place. The moving
 * ones are driven by small components that work out their state from the scaled clock, so they
 * loop without input and follow the game's time scale. These components read their partners from
 * their own object or from references set while building, without checks.
 */
#include "content/scenes/WorkshopShowcase.h"

#include "engine/physics/Ragdoll.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/StripRenderer.h"
#include "engine/render/Texture.h"

#include <deque>

namespace Vardello::Content {

namespace {

/// Where each exhibit stands about the hero's start, clear of the buttons over the screen's lower half.
constexpr Vec3 ShapesPlace{-0.9f, 0, -3.6f};
constexpr Vec3 TelegraphsPlace{0, 0, -2};
constexpr Vec3 BladePlace{-3.3f, 0, -2.7f};
constexpr Vec3 DummyPlace{-1.4f, 0, 2.6f};
constexpr Vec3 BagPlace{1.4f, 0, 2.6f};
constexpr Vec3 BeamPlace{0.1f, 0, 4.6f};

// Position and scale are local to the parent, so a shape inside a scaled or turning parent follows
// it. The object is returned for callers that want to replace the material.
SceneObject& Shape(SceneObject& parent, PrimitiveType type, Vec3 position, Vec3 scale, Color color)
{
    SceneObject& shape = Primitives::Create(type, &parent);
    shape.SetLocalPosition(position);
    shape.SetLocalScale(scale);
    shape.Get<MeshRenderer>().material = Materials::Lit(color);
    return shape;
}

/// A square of tiles, each eight pixels across, whose origin tile has the first colour.
std::shared_ptr<Texture> Checker(Vec2i tiles, Color first, Color second)
{
    // Two by two tiles make a picture of 16 by 16 pixels. Pixel (9, 3) lies in tile (1, 0), whose
    // sum is odd, so it takes the second colour.
    const Vec2i size = tiles * 8;
    std::vector<Color> pixels;
    for (int row = 0; row < size.y; ++row)
        for (int column = 0; column < size.x; ++column)
            pixels.push_back((column / 8 + row / 8) % 2 == 0 ? first : second);
    auto texture = std::make_shared<Texture>(size);
    texture->SetPixels(pixels);
    // Nearest filtering keeps the tile edges sharp when the small picture is enlarged, and
    // repeating lets a texture scale above 1 tile it.
    texture->filter = TextureFilter::Nearest;
    texture->wrap = TextureWrap::Repeat;
    return texture;
}

void AddShapes(SceneObject& showcase)
{
    SceneObject& shapes = showcase.AddChild("Shapes", ShapesPlace);
    // Lifted a centimetre off the floor, since two surfaces at the same height would flicker
    // through each other.
    SceneObject& pad = Shape(shapes, PrimitiveType::Plane, {0, 0.01f, 0}, {0.34f, 1, 0.16f}, Colors::White);
    // One picture of two tiles, repeated across the pad.
    const std::shared_ptr<Material> chequer =
        Materials::UnlitTextured(Checker({2, 2}, Color::Hex(0xF3EEE2), Color::Hex(0x4B3F72)));
    // The picture is two tiles wide, so this gives 8.5 by 4 tiles. The pad's scale of 0.34 by 0.16
    // has the same proportion, which keeps the tiles square; change the two together.
    chequer->textureScale = {4.25f, 2};
    pad.Get<MeshRenderer>().material = chequer;

    Shape(shapes, PrimitiveType::Cube, {-1.2f, 0.3f, 0}, Vec3(0.6f), Color::Hex(0xFF6B4A));
    Shape(shapes, PrimitiveType::Sphere, {-0.4f, 0.3f, 0}, Vec3(0.6f), Color::Hex(0x3FC1FF));
    Shape(shapes, PrimitiveType::Cylinder, {0.4f, 0.3f, 0}, Vec3(0.6f, 0.3f, 0.6f), Color::Hex(0x6CDB5A));
    Shape(shapes, PrimitiveType::Capsule, {1.2f, 0.45f, 0}, Vec3(0.45f), Color::Hex(0xFFC93C));
}

/// Fills its telegraph over a few seconds, holds it full for a moment, and starts again.
class FillingTelegraph final : public Component {
public:
    float seconds = 1.5f;
    float delay = 0;

private:
    void OnUpdate() override
    {
        // The extra half second is the time it stays full. With 1.5 seconds of filling the cycle
        // lasts 2: at 0.75 the region is half full, and from 1.5 the clamp holds it at 1.
        const float cycle = seconds + 0.5f;
        // The delay is added to the clock, so a larger one runs further ahead: with 0.6, a clock
        // of 0.15 already gives 0.75.
        const float time = Repeat(Time::Now(Clock::Scaled) + delay, cycle);
        Object().Get<GroundTelegraph>().fill = Clamp01(time / seconds);
    }
};

// One set of measures is given to every kind, so the same helper serves the arc, the line and the
// circle.
void AddTelegraph(SceneObject& parent, GroundTelegraph::Shape kind, Vec3 position, float delay, Color color)
{
    SceneObject& object = parent.AddChild("Telegraph", position);
    auto& region = object.Add<GroundTelegraph>(kind);
    region.color = color;
    region.radius = 1;
    region.angle = 100;
    region.width = 0.8f;
    region.length = 2;
    // The filler looks for the telegraph on its own object, so the two must stay together.
    object.Add<FillingTelegraph>().delay = delay;
}

// The three delays differ so that the regions fill out of step.
void AddTelegraphs(SceneObject& showcase)
{
    SceneObject& telegraphs = showcase.AddChild("Telegraphs", TelegraphsPlace);
    AddTelegraph(telegraphs, GroundTelegraph::Shape::Arc, {-1.5f, 0, 0}, 0, Color::Hex(0xFF3B30));
    AddTelegraph(telegraphs, GroundTelegraph::Shape::Line, {0.2f, 0, -0.4f}, -0.5f, Color::Hex(0xFF9F0A));
    AddTelegraph(telegraphs, GroundTelegraph::Shape::Circle, {1.7f, 0, 0.4f}, 0.6f, Color::Hex(0xBF5AF2));
}

/// Swings its blade to and fro, and keeps the strip behind its edge for the last few frames, fading as it slows.
class SwingingBlade final : public Component {
public:
    Ref<SceneObject> blade;
    Ref<StripRenderer> strip;

private:
    // Counted in frames, not seconds, so the trail's duration depends on the frame rate: at 60
    // frames a second it covers about 0.27 seconds.
    static constexpr int Kept = 16;

    // Turns the blade first and samples its edge afterwards, so that the newest pair matches where
    // the blade is drawn in this frame. The strip is then rebuilt from nothing out of the kept
    // pairs.
    void OnLateUpdate() override
    {
        const float phase = Time::Now(Clock::Scaled) * 3.2f;
        blade->SetLocalRotation(Euler(0, std::sin(phase) * 85, 0));
        // The points are stored in world space, so older ones stay where the blade has been. The
        // outer one, 1.2, is the tip: the blade's centre at 0.75 plus half its length of 0.9.
        edges.push_front({blade->TransformPoint({0, 0, 0.35f}), blade->TransformPoint({0, 0, 1.2f})});
        // One pair goes in each frame, so dropping a single one is enough to hold the limit.
        if (edges.size() > Kept)
            edges.pop_back();

        strip->Clear();
        // The newest pair is at the front, so counting down adds the oldest first, the order that
        // the fading picture relies on. Testing before the decrement keeps the unsigned index from
        // wrapping. The last value is 1 for the newest pair and 1 - 15/16 = 0.0625 for the oldest
        // of a full trail.
        for (std::size_t i = edges.size(); i-- > 0;)
            strip->AddPair(edges[i].second, edges[i].first, 1 - static_cast<float>(i) / Kept);
        // The swing follows the sine, so its speed follows the cosine: the trail is strongest as
        // the blade passes the middle and vanishes where it turns back.
        strip->alpha = std::abs(std::cos(phase));
    }

    std::deque<std::pair<Vec3, Vec3>> edges;
};

void AddBlade(SceneObject& showcase)
{
    SceneObject& stand = showcase.AddChild("Blade", BladePlace);
    Shape(stand, PrimitiveType::Cylinder, {0, 0.45f, 0}, {0.18f, 0.45f, 0.18f}, Color::Hex(0x5B5470));
    // The grip, guard and blade hang from this hub, so turning it swings them together while the
    // post stands still.
    SceneObject& hub = stand.AddChild("Hub", {0, 0.95f, 0});
    Shape(hub, PrimitiveType::Cube, {0, 0, 0.12f}, {0.1f, 0.1f, 0.3f}, Color::Hex(0x7A4A2A));
    Shape(hub, PrimitiveType::Cube, {0, 0, 0.28f}, {0.36f, 0.08f, 0.06f}, Color::Hex(0xE0B040));
    Shape(hub, PrimitiveType::Cube, {0, 0, 0.75f}, {0.16f, 0.04f, 0.9f}, Color::Hex(0xE8EEF6));

    // The strip's u runs from its oldest pair to its newest, so a picture that fades along u thins its tail.
    const auto tail = Texture::Paint({32, 1}, [](Vec2 uv) { return Colors::White.WithAlpha(uv.x * uv.x); });
    // Kept outside the hub, so that the blade's rotation does not carry the trail along with it.
    SceneObject& trail = showcase.AddChild("Trail");
    auto& strip = trail.Add<StripRenderer>();
    strip.material = Materials::Transparent(Color::Hex(0x6FD8FF, 0.9f), tail);
    // Both references must be set before the first late update, which uses them without a check.
    auto& swing = stand.Add<SwingingBlade>();
    swing.blade = &hub;
    swing.strip = &strip;
}

/// A training dummy: a post, a body and a head, in the same paint.
SceneObject& AddDummy(SceneObject& parent, Vec3 position, Color body)
{
    SceneObject& dummy = parent.AddChild("Dummy", position);
    dummy.SetLocalScale(1.35f);
    // The parts sit under a model object of their own, which the falling dummy hands to its
    // ragdoll while the components stay on the parent.
    SceneObject& model = dummy.AddChild("Model");
    Shape(model, PrimitiveType::Capsule, {0, 0.55f, 0}, {0.42f, 0.3f, 0.42f}, body);
    Shape(model, PrimitiveType::Sphere, {0, 1.05f, 0}, Vec3(0.34f), Color::Hex(0xF2D3B3));
    Shape(model, PrimitiveType::Cylinder, {0, 0.05f, 0}, {0.5f, 0.05f, 0.5f}, Color::Hex(0x5B5470));
    return dummy;
}

/// Flashes the rim of every renderer below it now and then, as a blow does: full at first, then fading.
class RimFlasher final : public Component {
public:
    float period = 1.5f;
    float flash = 0.6f;
    float offset = 0;
    Color color = Colors::White;

private:
    void OnLateUpdate() override
    {
        const float age = Repeat(Time::Now(Clock::Scaled) + offset, period);
        // A fifth of the flash is held at full strength. With a flash of 0.6 that is 0.12 seconds;
        // at an age of 0.36 the weight has dropped to exp(-2.5), about 0.08. It ends near exp(-5),
        // under 0.01, so the cut to zero does not show. A flash of 0 gives no flash and never
        // reaches the division.
        const float hold = flash * 0.2f;
        const float weight = age < hold ? 1 : age < flash ? std::exp(-5 * (age - hold) / (flash - hold)) : 0;
        // Written in every frame, also at weight 0, so that no remnant of the last flash stays on
        // the rim. The search runs anew each time and so takes in renderers added later.
        for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>())
            renderer->overrides.SetColor(MaterialProperty::RimColor, color.Shaded(weight));
    }
};

// With the period of 1.5, a clock of 2.9 plus the offset of 0.1 wraps round to 0, where a flash
// begins.
void AddPunchingBag(SceneObject& showcase)
{
    SceneObject& bag = AddDummy(showcase, BagPlace, Color::Hex(0xD93A3A));
    auto& flasher = bag.Add<RimFlasher>();
    // The first flash falls a little before the third second, where a screenshot catches it at its brightest.
    flasher.offset = 0.1f;
    flasher.color = Color::Hex(0xFFF1C9);
}

/// Knocks its dummy down, lets it lie, stands it up and starts again.
class KnockedDummy final : public Component {
private:
    static constexpr float Cycle = 5;
    static constexpr float HitAt = 0.8f;
    static constexpr float GetUpAt = 4;

    // Steps the ragdoll through Off, Falling, Standing and back to Off. Every branch tests the
    // mode as well as the time, so each change happens once and not in every frame of its window.
    // Started at 4.5, with the mode still Off, the dummy waits for 0.8 in the next cycle.
    void OnLateUpdate() override
    {
        auto& ragdoll = Object().Get<Ragdoll>();
        const float time = Repeat(Time::Now(Clock::Scaled), Cycle);
        if (time >= HitAt && time < GetUpAt && ragdoll.Mode() == RagdollMode::Off) {
            // The mode changes before the blow, so that the impact meets a body that is already
            // falling.
            ragdoll.SetMode(RagdollMode::Falling);
            ragdoll.ApplyFallImpact({.impulse = {-2.5f, 0, 1.5f}, .upward = 0.2f, .spin = 0.15f});
        } else if (time >= GetUpAt && ragdoll.Mode() == RagdollMode::Falling) {
            // From here to the end of the cycle leaves the dummy a second to get up before its
            // ragdoll is switched off.
            ragdoll.SetMode(RagdollMode::Standing);
        } else if (time < HitAt && ragdoll.Mode() == RagdollMode::Standing) {
            ragdoll.SetMode(RagdollMode::Off);
        }
    }
};

void AddFallingDummy(SceneObject& showcase)
{
    SceneObject& dummy = AddDummy(showcase, DummyPlace, Color::Hex(0x3A7BD9));
    auto& ragdoll = dummy.Add<Ragdoll>();
    // The ragdoll works on the model alone and needs it by name, so the name here has to match the
    // one in AddDummy.
    ragdoll.model = dummy.FindChild("Model");
    ragdoll.thickness = 0.28f;
    dummy.Add<KnockedDummy>();
}

// Makes a rising column whose height is set through the particles' lifetime: 3.5 m at a speed of 6
// gives about 0.58 seconds. The lower limit of 0.1 keeps very short or fast beams from vanishing
// at once. The speed must not be zero, as it divides the height. Opacity climbs to 0.9 in the
// first tenth of a life and then fades to nothing, so neither end of the beam has a hard edge.
ParticleSettings Beam(Color color, float size, float speed, float height, float rate, float angle, float radius)
{
    return {.duration = 2,
            .looping = true,
            .rate = rate,
            .shape = EmitterShape::Cone,
            .radius = radius,
            .coneAngle = angle,
            .lifetime = std::max(height / speed, 0.1f),
            .speed = speed,
            .size = size,
            .startColor = color,
            .colorOverLife = Gradient::Combine({{0, color}, {1, color}}, {{0, 0}, {0.1f, 0.9f}, {1, 0}}),
            .facing = ParticleFacing::Velocity,
            .lengthScale = 3,
            .stretch = 0};
}

// Takes the settings by value and moves them on, so a caller's own copy is left as it was.
void AddEmitter(SceneObject& parent, const char* name, Vec3 position, ParticleSettings settings, Color color)
{
    parent.AddChild(name, position)
        .Add<ParticleSystem>(std::move(settings), Materials::Additive(color, Textures::Glow()));
}

void AddLootBeam(SceneObject& showcase)
{
    constexpr Color gold = Color::Hex(0xFFBF33);
    SceneObject& marker = showcase.AddChild("LootBeam", BeamPlace);
    // The colour given to Shape is replaced at once by a glowing material of the same hue.
    Shape(marker, PrimitiveType::Sphere, {0, 0.45f, 0}, Vec3(0.35f), Color::Hex(0x33CCFF))
        .Get<MeshRenderer>()
        .material = Materials::Emissive(Color::Hex(0x33CCFF), 0.8f);

    AddEmitter(marker, "BeamCore", {0, 0.45f, 0}, Beam(gold, 0.08f, 6, 3.5f, 90, 0, 0.12f), gold);
    // A softer sheath about the core: larger and slower particles, fewer of them, spreading by a
    // small angle where the core goes straight up.
    ParticleSettings glow = Beam(gold.WithAlpha(0.7f), 0.18f, 4.5f, 3.5f, 40, 3, 0.07f);
    glow.lengthScale = 2;
    AddEmitter(marker, "BeamGlow", {0, 0.45f, 0}, glow, gold.Shaded(0.9f));
    // Its particles have no speed and lie flat just above the floor. At 10 a second, each living
    // 0.8 seconds, about 8 overlap at a time, which evens out their fading into a steady glow.
    AddEmitter(marker, "GroundGlow", {0, 0.03f, 0},
               {.duration = 2,
                .looping = true,
                .rate = 10,
                .shape = EmitterShape::Circle,
                .radius = 0.1f,
                .lifetime = 0.8f,
                .speed = 0,
                .size = 1.2f,
                .startColor = gold.WithAlpha(0.5f),
                .colorOverLife = Gradient::Combine({{0, gold}, {1, gold}}, {{0, 0.4f}, {1, 0}}),
                .sizeOverLife = Curve::EaseInOut(0, 0.6f, 1, 1.6f),
                .facing = ParticleFacing::Ground},
               gold);
    // Short-lived sparks about the sphere: 40 a second for half a second each keeps about 20 in
    // the air.
    AddEmitter(marker, "Sparkle", {0, 0.45f, 0},
               {.duration = 3,
                .looping = true,
                .rate = 40,
                .shape = EmitterShape::Sphere,
                .radius = 0.2f,
                .radiusThickness = 0.8f,
                .lifetime = 0.5f,
                .speed = 1.5f,
                .radialSpeed = 0.1f,
                .size = 0.08f,
                .startColor = Color{1, 1, 0.8f},
                .colorOverLife =
                    Gradient::Combine({{0, Color{1, 1, 0.9f}}, {1, Color{1, 0.9f, 0.3f}}}, {{0, 1}, {0.8f, 1}, {1, 0}}),
                .sizeOverLife = Curve::EaseInOut(0, 0.5f, 1, 1.5f)},
               Colors::White);
}

} // namespace

// The exhibits' places are offsets from this one object, so another place moves the whole
// exhibition without changing its layout.
void AddEngineShowcase(SceneObject& level, Vec3 place)
{
    SceneObject& showcase = level.AddChild("EngineShowcase", place);
    AddShapes(showcase);
    AddTelegraphs(showcase);
    AddBlade(showcase);
    AddPunchingBag(showcase);
    AddFallingDummy(showcase);
    AddLootBeam(showcase);
}

} // namespace Vardello::Content
