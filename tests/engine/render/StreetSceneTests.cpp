/*
 * Fills a scene with a street, ground markers, particles, fighters, outlines and a trail, takes a
 * screenshot of it, and then checks how many triangles and draws it cost. The helpers build their
 * parts through `At`, and the test alone steps the frames. Positions are repeated by hand between
 * helpers and test, so markers, fighters and effects must be moved together. The counts are read
 * after the screenshot.
 */
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SilhouetteOutline.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr Color Amber = Color::Hex(0xFFD873);

// The heading is in degrees about the vertical axis: 0 faces +Z and 90 faces +X. The reference
// stays usable because the scene, not the caller, holds the object.
SceneObject& At(Vec3 position, float heading = 0)
{
    SceneObject& object = SceneObject::Create("Thing");
    object.SetPositionAndRotation(position, Euler(0, heading, 0));
    return object;
}

// Works in the house's own space: `Push` moves the origin to `place` until `Pop`. Paint and glow
// carry over to later shapes, so the door takes the roof's colour, and the glow must go back to 0
// or the next house would shine too.
void AddHouse(MeshBuilder& art, Vec3 place, Color wall, Color roof)
{
    art.Push(place).Paint(wall.Shaded(0.75f), wall).Block({}, {3.4f, 3.2f, 4});
    // The wall is 4 deep, which puts its front at z = -2; the door and windows stand 0.02 before
    // it so that they do not flicker against it.
    art.Paint(roof).Prism({0, 3.9f, 0}, {3.9f, 1.4f, 4.4f}).Panel({0, 0.8f, -2.02f}, {0.9f, 1.6f});
    art.Paint(Amber).Glow(1).Panel({-0.9f, 2.2f, -2.02f}, Vec2(0.7f)).Panel({0.9f, 2.2f, -2.02f}, Vec2(0.7f));
    art.Glow(0).Pop();
}

void AddStreet()
{
    MeshBuilder art;
    // The grass lies 0.02 below the paving, since two planes at one height would fight over the
    // same pixels.
    art.Paint(Color::Hex(0x7BBF6A)).Plane({0, -0.02f, 0}, {80, 80}, {20, 20});
    art.Paint(Color::Hex(0x9C96A6)).Plane({}, {9, 20}, {6, 13});
    AddHouse(art, {-4.2f, 0, 11}, Color::Hex(0xF4A988), Color::Hex(0xC8504F));
    AddHouse(art, {0, 0, 12}, Color::Hex(0xF7E3B5), Color::Hex(0x4C8FC9));
    AddHouse(art, {4.2f, 0, 11}, Color::Hex(0x9AD7CE), Color::Hex(0x7A5CB8));
    for (const Vec3& tree : {Vec3(-5, 0, 6), Vec3(5, 0, 5), Vec3(-4.8f, 0, 1.5f)}) {
        art.Push(tree).Paint(Color::Hex(0x8A5A3C)).Cylinder({}, {0, 1.2f, 0}, 0.18f, 5);
        // `Faceted` stays on until it is switched off, so it is reset before the next tree's
        // trunk.
        art.Faceted().Paint(Color::Hex(0x2F8F55), Color::Hex(0x8FDB62)).Sphere({0, 1.9f, 0}, 1.1f).Faceted(false).Pop();
    }
    art.Paint(Color::Hex(0x3B3F5C)).Cylinder({3, 0, 6}, {3, 2.8f, 6}, 0.07f).Cone({3, 3.15f, 6}, {3, 3.5f, 6}, 0.3f);
    art.Paint(Amber).Glow(1).Sphere({3, 3, 6}, 0.25f).Glow(0);
    art.Paint(Color::Hex(0xFF7043)).Torus({-2.6f, 0.15f, -4.5f}, 0.4f, 0.15f).Wedge({2.4f, 0.25f, -5}, {1, 0.5f, 1});

    // One builder holds all the houses, trees and props, so the whole street becomes a single mesh
    // on a single object, which helps to stay under the draw limit.
    SceneObject& street = SceneObject::Create("Street");
    street.Add<MeshRenderer>(art.Build());
    street.Add<StaticBatch>();
    auto& lamplight = At({3, 2.5f, 6}).Add<PointLight>();
    lamplight.color = Amber;
    lamplight.intensity = 1.5f;
}

/// A doll with its right arm thrown forward.
SkinnedMeshRenderer& AddFighter(Vec3 position, float heading, Color shirt)
{
    const Color skin = Color::Hex(0xF6C49A);
    MeshBuilder art;
    art.Paint(shirt)
        .BevelledBox({0, 1.05f, 0}, {0.62f, 0.62f, 0.4f}, 0.12f)
        .Paint(skin)
        .Sphere({0, 1.62f, 0}, 0.29f, 10);
    art.Paint(Color::Hex(0x3A2A30)).Dome({0, 1.68f, -0.04f}, {0.35f, 0.3f, 0.35f}, 10);
    for (const float side : {-1.f, 1.f}) {
        // Legs belong to bone 0, the body, and `side` mirrors them: -1 gives the left one, 1 the
        // right one.
        art.Bone(0).Paint(Color::Hex(0x39406B)).Capsule({0.16f * side, 0.7f, 0}, {0.2f * side, 0.13f, 0}, 0.13f);
        // The comparison serves as the bone index: side -1 gives bone 0 and side 1 gives bone 1,
        // so the right arm alone follows the shoulder. The hand painted next keeps the same bone.
        art.Bone(side > 0).Paint(shirt).Capsule({0.4f * side, 1.25f, 0}, {0.44f * side, 0.85f, 0}, 0.11f);
        art.Paint(skin).Sphere({0.45f * side, 0.7f, 0}, 0.15f);
    }
    SceneObject& body = At(position, heading);
    // This is the upper end of the right arm's capsule, so the arm turns about its own top.
    SceneObject& shoulder = body.AddChild("Shoulder", {0.4f, 1.25f, 0});
    body.Add<BlobShadow>();
    auto& renderer = body.Add<SkinnedMeshRenderer>(art.Build());
    // The order must match the indices given to `Bone`: 0 is the body, 1 the shoulder. The
    // shoulder is still unturned here, as the arm was modelled; the turn that lifts the arm comes
    // afterwards.
    renderer.SetBones({&body, &shoulder});
    shoulder.SetLocalRotation(Euler(-90, 0, 0));
    return renderer;
}

void AddTelegraphs()
{
    // The place and heading are those of a fighter added in the test, and so are the next
    // marker's. The third shares a fighter's place but not its heading.
    At({-2, 0, 4}, 150).Add<GroundTelegraph>(GroundTelegraph::Shape::Line).fill = 0.7f;
    At({1.2f, 0, 1.2f}, 200).Add<GroundTelegraph>(GroundTelegraph::Shape::Arc).fill = 0.5f;
    At({1, 0, 5}).Add<GroundTelegraph>().fill = 0.4f;
    // The ring is centred under the star emitter of `AddEffects`, lifted 0.05 off the ground.
    auto& ring = At({0, 0.05f, -4.5f}).Add<LineRenderer>();
    ring.SetCircle(1.2f);
    ring.dashLength = ring.gapLength = 0.3f;
}

void AddEffects()
{
    // The lifetime has to outlast the frames stepped before the screenshot, or the sparks would be
    // missing from it.
    const ParticleSettings sparks{.burst = 18,
                                  .lifetime = 0.6f,
                                  .speed = {3, 7},
                                  .size = 0.16f,
                                  .startColor = Amber,
                                  .drag = 3,
                                  .facing = ParticleFacing::Velocity};
    At({-1.7f, 1.2f, -0.5f}).Add<ParticleSystem>(sparks);
    const ParticleSettings dust{.burst = 10,
                                .shape = EmitterShape::Circle,
                                .radius = 0.3f,
                                .speed = 2,
                                .size = {0.3f, 0.5f},
                                .rotation = {0, 360}};
    At({2.2f, 0.2f, -2.5f}).Add<ParticleSystem>(dust, Materials::Transparent({}, Textures::Puff()));
    const ParticleSettings stars{
        .burst = 8, .shape = EmitterShape::Cone, .radius = 0.5f, .speed = {2, 6}, .size = 0.5f};
    At({0, 0, -4.5f}).Add<ParticleSystem>(stars, Materials::Transparent(Amber, Textures::Star()));
}

using StreetScene = Testing::EngineTest;

} // namespace

// One of everything, for a person to look at.
TEST_F(StreetScene, DrawsAFightAtDuskInFewDraws)
{
    SceneObject& eye = At({0, 13, -12});
    eye.LookAt({0, 0, 1.5f});
    eye.Add<Camera>().fieldOfView = 50;
    AddStreet();
    AddTelegraphs();
    AddEffects();

    SkinnedMeshRenderer& hero = AddFighter({0, 0, -1.2f}, 30, Color::Hex(0x2F9BFF));
    // A see-through copy of the hero's posed mesh. At heading 30 forward is about (0.5, 0.87) in x
    // and z, so the offset (-0.5, -0.8) puts it almost straight behind him.
    At({-0.5f, 0, -2}, 30).Add<MeshRenderer>(hero.BakeMesh(), Materials::Transparent({0.2f, 1, 1, 0.3f}));
    AddFighter({-2, 0, 4}, 150, Color::Hex(0x9B59D0));
    AddFighter({1, 0, 5}, 180, Color::Hex(0xF29B38));
    AddFighter({-2, 0, -0.3f}, 100, Color::Hex(0xE5484D)).overrides.SetColor("_EmissionColor", Colors::Gray);
    auto& targeted = eye.Add<SilhouetteOutline>();
    targeted.outlineColor = {1, 0.1f, 0.1f};
    targeted.AddRenderer(AddFighter({1.2f, 0, 1.2f}, 200, Color::Hex(0x58B85C)));
    targeted.AddOccluder(hero);
    const auto crate = MeshBuilder().Paint(Color::Hex(0xD9A05B)).BevelledBox({0, 0.5f, 0}, Vec3(1), 0.08f).Build();
    // A second outline on the same camera object, with its own renderers and the default colour.
    eye.Add<SilhouetteOutline>().AddRenderer(At({3.2f, 0, 2}, 20).Add<MeshRenderer>(crate));

    SceneObject& fist = At({}).Add<TrailRenderer>().Object();
    for (int frame = 0; frame < 14; ++frame) {
        // The trail needs a new position before each step. The heading runs from 200 down to 200 -
        // 13 * 13 = 31, one unit around the hero's axis, so the swing ends about where he faces
        // (30).
        fist.SetPosition(Vec3(0, 1.2f, -1.2f) + Euler(0, 200 - frame * 13.f, 0) * Axis::Forward);
        Step();
    }
    DebugLines::Box({-2.6f, 0.2f, -4.5f}, {1.2f, 0.4f, 1.2f}, {}, Colors::Cyan);
    Screenshot("street");

    // The lower bound notices parts that vanish from the picture, the upper one needless detail.
    EXPECT_THAT(WorldPainter::Statistics().triangles, testing::AllOf(testing::Gt(3000), testing::Lt(6000)));
    EXPECT_LT(WorldPainter::Statistics().draws, 50);
}
