/*
 * Steps a camera rig frame by frame and checks where the real camera ends up. Virtual cameras only
 * propose a view; the brain on the camera object picks the one of highest priority, cuts or blends
 * to it, and writes the result to the object and its lens. Shots, follow and look-at components
 * pose a virtual camera before that, and impulses shake the outcome. Tests therefore change
 * priorities or targets, step, and read the eye object. Frames last 1/60 s, so 30 of them are half
 * of a blend of one second.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/camera/CameraShot.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class CameraRig : public Testing::EngineTest {
protected:
    static VirtualCamera& AddShot(Vec3 position, int priority)
    {
        auto& shot = SceneObject::Create("Shot").Add<VirtualCamera>();
        shot.Object().SetPosition(position);
        shot.priority = priority;
        return shot;
    }

    SceneObject& eye = SceneObject::Create("Camera");
    Camera& camera = eye.Add<Camera>();
    CameraBrain& brain = eye.Add<CameraBrain>();
};

/// Hangs behind its target and frames it, as a fight's shot does.
class BehindShot final : public CameraShot {
public:
    Ref<SceneObject> target;
    Vec3 offset{0, 2, -6};
    std::vector<Vec3> entries;
    int exits = 0;
    float time = 0;

    // The target is used without a check, so it has to be set before the first step.
    std::optional<Vec3> LookPoint() const override { return target->Position(); }
    // The span points at the member itself, so nothing is copied and it is valid as long as the
    // shot lives.
    std::span<const Ref<SceneObject>> Ignore() const override { return {&target, 1}; }

private:
    // Records where the camera stands at the moment of entry, which shows whether it is called
    // before the view moves.
    void OnShotEnter(const SceneObject& camera) override { entries.push_back(camera.Position()); }
    void OnShotExit() override { ++exits; }
    void OnShotUpdate(float dt) override
    {
        time += dt;
        // The place is worked out afresh from the target each time, so nothing builds up over the
        // frames.
        Object().SetPosition(target->Position() + offset);
    }
};

} // namespace

TEST_F(CameraRig, AShotPlacesAndAimsItsCameraAndHearsWhenItIsLive)
{
    brain.defaultBlend.style = BlendStyle::Cut;
    VirtualCamera& main = AddShot({0, 5, -10}, 100);
    VirtualCamera& focus = AddShot({}, 10);
    SceneObject& hero = SceneObject::Create("Hero");
    hero.SetPosition({4, 0, 0});
    hero.Add<SphereCollider>(0.5f);
    auto& shot = focus.Object().Add<BehindShot>();
    shot.target = hero;
    // All layers block the view here, the hero's own collider included; Ignore is what keeps the
    // hero from pulling the camera in.
    shot.obstacles = Layers::All;
    Step(3);
    EXPECT_FALSE(shot.IsLive());
    EXPECT_GT(shot.time, 0) << "a shot is updated while it waits";
    EXPECT_TRUE(shot.entries.empty());

    // Both priorities change before the step, so the brain sees a single switch, and with a cut it
    // is complete in that frame.
    focus.priority = 100;
    main.priority = 10;
    Step();
    ASSERT_EQ(shot.entries.size(), 1u);
    EXPECT_EQ(shot.entries[0], Vec3(0, 5, -10)) << "it enters from where the view stands";
    EXPECT_TRUE(shot.IsLive());
    EXPECT_LT(Distance(eye.Position(), Vec3(4, 2, -6)), 1e-4f);
    EXPECT_LT(Angle(eye.Forward(), -shot.offset), 0.1f);

    // A wall between the hero and the camera pulls the camera in front of it; the hero itself never does.
    SceneObject& wall = SceneObject::Create("Wall");
    // The line from the hero at (4, 0, 0) to the camera at (4, 2, -6) passes z = -3 at a height of
    // 1, right through the middle of the wall.
    wall.SetPosition({4, 1, -3});
    wall.Add<BoxCollider>(Vec3(4, 4, 0.2f));
    Step();
    // The wall is 0.2 thick, so its side towards the hero is at z = -2.9. The camera moves in
    // along the same line, which leaves its direction unchanged.
    EXPECT_GT(eye.Position().z, -2.9f);
    EXPECT_LT(Angle(eye.Forward(), -shot.offset), 0.1f);

    main.priority = 100;
    focus.priority = 10;
    Step();
    EXPECT_EQ(shot.exits, 1);
    EXPECT_FALSE(shot.IsLive());
    EXPECT_EQ(eye.Position(), Vec3(0, 5, -10));
}

TEST_F(CameraRig, FollowsWithLagWithoutSwingingAndCanBePosedByHand)
{
    SceneObject& hero = SceneObject::Create("Hero");
    hero.SetPosition({20, 0, 0});
    VirtualCamera& shot = AddShot({}, 10);
    shot.trackingTarget = hero;
    auto& follow = shot.Object().Add<CameraFollow>();
    auto& lookAt = shot.Object().Add<CameraLookAt>();
    follow.damping = 0.2f;

    Step();
    EXPECT_LT(Distance(eye.Position(), hero.Position() + follow.followOffset), 1e-4f) << "no glide on the first frame";
    hero.SetPosition({30, 0, 0});
    Step(5);
    EXPECT_THAT(eye.Position().x, testing::AllOf(testing::Gt(20.5f), testing::Lt(29.f)));
    // The camera is still behind the hero here, and aiming straight at it would turn the view. The
    // direction has to stay that of the settled offset.
    EXPECT_LT(Angle(eye.Forward(), -follow.followOffset), 0.1f);
    // Two seconds are ten times the damping, enough to close the gap of 10 to within 0.01.
    RunFor(2);
    EXPECT_NEAR(eye.Position().x, 30, 0.01f);

    // With both components off, nothing overwrites the pose that is set by hand.
    follow.SetEnabled(false);
    lookAt.SetEnabled(false);
    shot.Object().SetPositionAndRotation({1, 2, 3}, {});
    Step();
    EXPECT_EQ(eye.Position(), Vec3(1, 2, 3));
    EXPECT_LT(Angle(eye.Forward(), Axis::Forward), 0.1f);
}

TEST_F(CameraRig, BlendsToTheHighestPriorityAndTurnsBackWithoutAJump)
{
    brain.defaultBlend = {BlendStyle::Linear, 1};
    VirtualCamera& home = AddShot({}, 10);
    VirtualCamera& away = AddShot({10, 0, 0}, 5);
    away.fieldOfView = 60;
    home.Object().SetRotation(Euler(50, -40, 0));
    away.Object().SetRotation(Euler(10, 80, 0));
    Step();
    EXPECT_FALSE(brain.IsBlending());

    away.priority = 20;
    Step(30);
    EXPECT_EQ(brain.LiveCamera(), &away);
    EXPECT_NEAR(eye.Position().x, 5, 0.01f);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.01f);
    // Both views are level but differ in pitch and yaw, and a plain blend between such rotations
    // would tilt the picture on the way.
    EXPECT_NEAR(eye.Right().y, 0, 1e-4f) << "the horizon stays level";

    // The live camera goes away in the middle of the blend. The way back has to start from the
    // view reached, x = 5, and takes a full second again, so 30 frames later it is at 2.5.
    away.Object().DestroyNow();
    Step(30);
    EXPECT_NEAR(eye.Position().x, 2.5f, 0.01f);
    Step(31);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(eye.Position(), Vec3());
}

TEST_F(CameraRig, WhilePausedOnlyCutsAndUnscaledBlendsArrive)
{
    AddShot({}, 10);
    Step();
    Time::SetPaused(true);

    // Of two equal priorities the camera added later wins. The blend to it runs on the scaled
    // clock, so while paused it stays at its start.
    AddShot({1, 0, 0}, 10);
    Step(90);
    EXPECT_EQ(eye.Position().x, 0);
    brain.ignoreTimeScale = true;
    Step(90);
    EXPECT_EQ(eye.Position().x, 1);

    brain.defaultBlend.style = BlendStyle::Cut;
    AddShot({2, 0, 0}, 10);
    Step();
    EXPECT_EQ(eye.Position().x, 2);
}

TEST_F(CameraRig, AnImpulseShakesTheCameraAndDiesAwayOnItsClock)
{
    AddShot({}, 10);
    Time::SetPaused(true);
    eye.Add<CameraImpulseSource>().GenerateImpulse(3);
    // The impulse's clock stands still as well, so the shake neither moves on nor fades, and the
    // camera is still displaced after a second.
    Step(60);
    EXPECT_GT(Length(eye.Position()), 0.05f);

    // This setting is shared and not tied to one source, and it also reaches an impulse that is
    // already running.
    CameraImpulses::SetIgnoreTimeScale(true);
    Step(60);
    EXPECT_EQ(eye.Position(), Vec3());
}
