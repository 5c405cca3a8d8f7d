/*
 * Tests the calculations behind rendering without reading a pixel: projections and visibility,
 * baked poses, particle counts and motion, gradients, and the clearing away of trails and debug
 * lines. Results come from bounds, counts and points rather than colours. Time moves only through
 * Step and RunFor, which makes particle positions and ages predictable from speed and rate.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using HeadlessRendering = Testing::EngineTest;

} // namespace

TEST_F(HeadlessRendering, CameraProjectionsAgreeWithEachOtherAndWithWhatIsDrawn)
{
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    // Above and behind its aim at (3, 0, 0). The test point is a metre to the right of that and
    // farther away, so it must land in the upper right of the screen.
    camera.Object().SetPosition({3, 10, -8});
    camera.Object().LookAt({3, 0, 0});
    const Vec3 point{4, 1, 2};

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_GT(screen.x, Screen::Size().x / 2);
        EXPECT_GT(screen.y, Screen::Size().y / 2);
        // The screen point's z carries the depth, without which the way back would be a whole ray.
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);

        const Ray ray = camera.ScreenPointToRay(Vec2(screen));
        // The same pixel by another route: the ray must meet the level plane through the point at
        // the point itself.
        EXPECT_LT(Distance(ray.PointAt(*ray.DistanceToPlane(point, Axis::Up)), point), 1e-3f);

        // Dividing by w and mapping -1..1 to 0..1 gives viewport coordinates, which ties the
        // helper functions to the matrix used for drawing.
        const Vec4 clip = camera.View().viewProjection * Vec4(point, 1);
        EXPECT_LT(Distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera.WorldToViewportPoint(point))), 1e-4f);
        // This point lies on the line of sight extended backwards from the camera, so its depth
        // must be negative.
        EXPECT_LT(camera.WorldToScreenPoint({3, 20, -16}).z, 0);
    }
}

TEST_F(HeadlessRendering, AWorldBoxFillsTheScreenRectOfItsCornersInFrontOfTheCamera)
{
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    // The second vector is half the size, so the near face is at z = 9. The camera stands at the
    // origin and looks along +z.
    const Bounds box{{0, 0, 10}, {1, 1, 1}};
    const Rect rect = camera.ScreenRectOf(box);
    EXPECT_NEAR(rect.Center().x, Screen::Size().x / 2.f, 0.5f);
    EXPECT_NEAR(rect.Center().y, Screen::Size().y / 2.f, 0.5f);
    // The near face is the larger one on the screen.
    EXPECT_NEAR(rect.width, camera.WorldToScreenPoint({1, 0, 9}).x - camera.WorldToScreenPoint({-1, 0, 9}).x, 0.5f);

    // A box on the right that reaches behind the camera keeps to what lies in front, rather than spilling mirrored
    // across to the left.
    const Rect reaching = camera.ScreenRectOf(Bounds{{1, 0, 0.5f}, {0.5f, 0.2f, 1}});
    // The box runs from 0.5 behind the camera to 1.5 in front, with x from 0.5 to 1.5. Dividing by
    // a negative depth would throw the rear corners to the wrong side.
    EXPECT_GT(reaching.width, 0);
    EXPECT_GT(reaching.x, Screen::Size().x / 2.f);
    // Wholly behind the camera, nothing is left to enclose.
    EXPECT_EQ(camera.ScreenRectOf(Bounds{{0, 0, -5}, {1, 1, 1}}).width, 0);
}

TEST_F(HeadlessRendering, VisibilityFollowsTheCameraItsMaskAndTheRenderer)
{
    MeshRenderer& cube = SceneObject::Create("Cube").Add<MeshRenderer>(Meshes::Cube());
    cube.Object().SetPosition({0, 0, 10});
    // Without a camera nothing counts as visible.
    EXPECT_FALSE(cube.IsVisible());

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    EXPECT_TRUE(cube.IsVisible());
    // Now looks along +x, away from the cube until that is moved there as well.
    camera.Object().SetRotation(Euler(0, 90, 0));
    EXPECT_FALSE(cube.IsVisible());
    cube.Object().SetPosition({10, 0, 0});
    EXPECT_TRUE(cube.IsVisible());
    // The cube stays in view, but its layer is no longer in the mask.
    camera.cullingMask = Layers::Bit(Layers::Ui);
    EXPECT_FALSE(cube.IsVisible());
}

TEST_F(HeadlessRendering, ABakedPoseFollowsItsBonesInTheRenderersOwnSpace)
{
    SceneObject& body = SceneObject::Create("Body");
    body.SetPosition({5, 0, 0});
    SceneObject& shoulder = body.AddChild("Shoulder", {0, 2, 0});
    // Every vertex hangs on bone 1, the shoulder, and the ball's centre is a metre below it.
    auto& skin = body.Add<SkinnedMeshRenderer>(MeshBuilder().Bone(1).Sphere({0, 1, 0}, 0.1f).Build());
    // Called in the rest pose, from which the shoulder's later turn is measured.
    skin.SetBones({&body, &shoulder});

    body.SetPositionAndRotation({-7, 1, 3}, Euler(0, 70, 0));
    body.SetLocalScale(2);
    shoulder.SetLocalRotation(Euler(-90, 0, 0));

    // The turn of -90 degrees about x swings the offset (0, -1, 0) to (0, 0, 1), and adding the
    // shoulder at (0, 2, 0) gives (0, 2, 1). The body's own move, turn and scale must not show in
    // the result.
    EXPECT_LT(Distance(skin.BakeMesh()->LocalBounds().center, {0, 2, 1}), 1e-3f);
}

TEST_F(HeadlessRendering, AnEffectPlaysStopsAndRunsOutWithItsChildren)
{
    SceneObject& effect = SceneObject::Create("Effect");
    auto& flash = effect.Add<ParticleSystem>(ParticleSettings{.duration = 0.1f, .burst = 5, .lifetime = 0.3f});
    auto& smoke = effect.AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.looping = true, .rate = 20});

    flash.Play();
    Step();
    EXPECT_EQ(flash.ParticleCount(), 5) << "playing on enable and by hand in one frame is one burst";
    RunFor(2);
    EXPECT_FALSE(flash.IsPlaying());
    // At 20 a second the count settles at 20, so a particle lives for about a second. Half a
    // second after emission stops, about half of them are left.
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);

    // Called on the parent, yet it must stop the smoke in the child too.
    flash.Stop();
    RunFor(0.5f);
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    // The flash's own particles died after 0.3 seconds, so it is the child's smoke that keeps this
    // true.
    EXPECT_TRUE(flash.HasParticlesOrEmits());
    flash.Stop(ParticleStop::EmittingAndClear);
    EXPECT_FALSE(flash.HasParticlesOrEmits());
}

TEST_F(HeadlessRendering, OnlyUnscaledParticlesFlyWhilePaused)
{
    const ParticleSettings thrown{
        .burst = 1, .shape = EmitterShape::Cone, .coneAngle = 0, .lifetime = 5, .speed = 4, .gravity = 2};
    auto& scaled = SceneObject::Create("Scaled").Add<ParticleSystem>(thrown);
    auto& unscaled = SceneObject::Create("Unscaled").Add<ParticleSystem>(thrown);
    unscaled.SetClock(Clock::Unscaled);

    Time::SetPaused(true);
    // The first step launches the particle and sixty more make one second of flight: 4 * 1 - 2 * 1
    // / 2 = 3 metres up. The scaled one stays at its start.
    Step(61);

    EXPECT_NEAR(scaled.WorldBounds().center.y, 0, 1e-3f);
    EXPECT_NEAR(unscaled.WorldBounds().center.y, 3, 1e-2f);
}

TEST_F(HeadlessRendering, EmitterShapesLaunchParticlesFromWhereTheySay)
{
    const struct {
        const char* name;
        ParticleSettings settings;
        float seconds;
        // Tells whether an offset from the emitter is allowed. The lambdas capture nothing, so
        // they convert to a plain function pointer.
        bool (*holds)(Vec3 offset);
    } cases[] = {
        {"the surface of a sphere",
         {.shape = EmitterShape::Sphere, .radius = 2, .radiusThickness = 0, .speed = 0},
         0,
         [](Vec3 offset) { return std::abs(Length(offset) - 2) < 1e-3f; }},
        {"the outer half of a sphere",
         {.shape = EmitterShape::Sphere, .radius = 2, .radiusThickness = 0.5f, .speed = 0},
         0,
         [](Vec3 offset) { return Length(offset) > 0.999f && Length(offset) < 2.001f; }},
        {"the rim of a raised circle",
         {.shape = EmitterShape::Circle, .radius = 1, .radiusThickness = 0, .shapePosition = {0, 1, 0}, .speed = 0},
         0,
         [](Vec3 offset) {
             return std::abs(offset.y - 1) < 1e-3f && std::abs(Length(Vec2(offset.x, offset.z)) - 1) < 1e-3f;
         }},
        {"a cone turned to the right",
         {.shape = EmitterShape::Cone, .coneAngle = 0, .shapeRotation = Euler(0, 0, -90), .speed = 4},
         0.5f,
         [](Vec3 offset) {
             // Half a second at speed 4 gives two metres, to the right because the cone is turned
             // by -90 degrees about z.
             return Distance(offset, {2, 0, 0}) < 0.05f;
         }},
        {"a sphere that spreads by its radial speed alone",
         {.shape = EmitterShape::Sphere, .radius = 1, .radiusThickness = 0, .speed = 0, .radialSpeed = 2},
         0.5f,
         [](Vec3 offset) { return std::abs(Length(offset) - 2) < 0.05f; }},
    };
    for (const auto& [name, settings, seconds, holds] : cases)
        for (int trial = 0; trial < 20; ++trial) {
            ParticleSettings one = settings;
            // With a single particle, the centre of the bounds is its position; the long life
            // keeps it there until it is measured.
            one.burst = 1;
            one.lifetime = 10;
            one.size = 0;
            SceneObject& emitter = SceneObject::Create("Emitter");
            // Away from the origin, so a launch that ignored the emitter's position would fail.
            emitter.SetPosition({5, 0, 5});
            auto& system = emitter.Add<ParticleSystem>(one);
            Step();
            RunFor(seconds);
            const Vec3 offset = system.WorldBounds().center - Vec3(5, 0, 5);
            ASSERT_TRUE(holds(offset)) << name << " gave " << offset.x << ", " << offset.y << ", " << offset.z;
            emitter.DestroyNow();
        }
}

TEST_F(HeadlessRendering, GradientsKeyedApartMixTheirColoursAndAlphas)
{
    // Colours and alphas have keys at different times, so each must be mixed on its own. At 0.55,
    // halfway from 0.1 to 1, alpha has fallen from 0.9 to 0.45 while the colour is 0.45 red and
    // 0.55 blue.
    const Gradient gradient = Gradient::Combine({{0, Colors::Red}, {1, Colors::Blue}}, {{0, 0}, {0.1f, 0.9f}, {1, 0}});
    const std::pair<float, Color> cases[] = {
        {0, Colors::Red.WithAlpha(0)},
        {0.1f, Color{0.9f, 0, 0.1f, 0.9f}},
        {0.55f, Color{0.45f, 0, 0.55f, 0.45f}},
        {1, Colors::Blue.WithAlpha(0)},
    };
    for (const auto& [time, expected] : cases) {
        const Color seen = gradient.Evaluate(time);
        const Color error = seen - expected;
        EXPECT_LT(glm::length(Vec4(error.r, error.g, error.b, error.a)), 1e-4f) << time;
    }
}

TEST_F(HeadlessRendering, TrailsAndDebugLinesDoNotPileUp)
{
    auto& trail = SceneObject::Create("Fist").Add<TrailRenderer>();
    DebugLines::Line({}, Axis::Up, Colors::Red, 1.5f);
    for (int frame = 0; frame < 60; ++frame) {
        trail.Object().SetPosition({frame, 0, 0});
        // Given no duration, unlike the line above, so sixty boxes must leave nothing behind and
        // only the line is counted after the loop.
        DebugLines::Box({}, Vec3(1), {}, Colors::Red);
        Step();
    }
    // A point is laid in each of the 60 frames, but old ones expire and about 15 remain.
    EXPECT_NEAR(trail.PointCount(), 15, 1);
    EXPECT_EQ(DebugLines::Count(), 1);
    // Two seconds have passed by the end of this, more than the 1.5 given to the line.
    RunFor(1);
    EXPECT_EQ(DebugLines::Count(), 0);
    // Moves and steps once more, so the trail is in use again just before it is switched off.
    trail.Object().SetPosition({});
    Step();

    trail.Object().SetActive(false);
    EXPECT_EQ(trail.PointCount(), 0) << "a pooled trail must not streak from where it was last used";
}
