/*
 * Checks which ground a camera sees, and how the focus and kill cameras take over from the main
 * shot and hand back to it. The fixture builds one brain, two virtual cameras and an inactive rig
 * that carries the systems, then activates the rig. Both systems work by swapping the priorities
 * of the two shots and by changing the brain's blend time for a while. The tests step frames and
 * check that the borrowed settings are restored.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "legacy/units/systems/CameraCalcBoundsSystem.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/systems/FocusCameraSystem.h"
#include "legacy/units/systems/KillCameraSlowdownSystem.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Content::Scripts;
using Engine::SceneObject;
using Engine::Vec3;

/// An engine camera with its brain, the main and focus virtual cameras, and the systems that move them.
class CameraSystemsTest : public EngineTest {
protected:
    CameraSystemsTest()
    {
        SceneObject& eye = SceneObject::Create("Camera");
        camera = &eye.Add<Engine::Camera>();
        brain = &eye.Add<Engine::CameraBrain>();
        // A value of the fixture's own, by which the tests recognise that a system has put the
        // blend time back.
        brain->defaultBlend.time = 0.4f;
        mainShot = &SceneObject::Create("Main Shot").Add<Engine::VirtualCamera>();
        mainShot->priority = Cameras::LivePriority;
        focusShot = &SceneObject::Create("Focus Shot").Add<Engine::VirtualCamera>();
        focusShot->trackingTarget = &SceneObject::Create("Focus Home");

        // Kept inactive until the camera references are filled in, so that the systems do not
        // start on a half-built rig.
        SceneObject& rig = SceneObject::CreateInactive("Rig");
        auto& main = rig.Add<Cameras::MainCamera>();
        main.virtualCamera = mainShot;
        main.brain = brain;
        main.originalCamera = camera;
        rig.Add<Cameras::FocusCamera>().focusCamera = focusShot;
        focus = &rig.Add<Systems::FocusCameraSystem>();
        kill = &rig.Add<Systems::KillCameraSlowdownSystem>();
        rig.SetActive(true);
        target = &SceneObject::Create("Victim");
        Step();
    }

    bool FocusIsLive() const
    {
        // Both priorities must have swapped; raising the focus shot alone does not count.
        return focusShot->priority == Cameras::LivePriority && mainShot->priority == Cameras::WaitingPriority;
    }

    /// Runs frames until the kill camera's phase changes, and says how many real seconds that took.
    float RunPhase()
    {
        const auto phase = kill->Phase();
        // Real time, because the kill camera slows the scaled clock during the very phases
        // measured here.
        const float start = Engine::Time::UnscaledNow();
        // Call this only while a phase is running, since the loop ends on nothing but a change of
        // phase.
        while (kill->Phase() == phase)
            Step();
        return Engine::Time::UnscaledNow() - start;
    }

    Engine::Camera* camera = nullptr;
    Engine::CameraBrain* brain = nullptr;
    Engine::VirtualCamera* mainShot = nullptr;
    Engine::VirtualCamera* focusShot = nullptr;
    Systems::FocusCameraSystem* focus = nullptr;
    Systems::KillCameraSlowdownSystem* kill = nullptr;
    SceneObject* target = nullptr;
};

using CameraBoundsTest = EngineTest;

TEST_F(CameraBoundsTest, ABoxCountsAsInViewUpToOneUnitBeyondTheSeenGround)
{
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 10, 0});
    // Tipped a quarter turn about x, the camera looks straight down from a height of 10, so the
    // ground it sees is centred on the origin.
    eye.SetRotation(glm::angleAxis(glm::radians(90.f), Vec3(1, 0, 0)));
    auto& camera = eye.Add<Engine::Camera>();
    camera.orthographic = true;
    auto& bounds = SceneObject::Create("Bounds").Add<Systems::CameraCalcBoundsSystem>();
    Step(2);

    const Vec3 max = bounds.MaxBounds();
    EXPECT_NEAR(max.z, camera.orthographicSize, 1e-3f);
    EXPECT_NEAR(bounds.MinBounds().x, -max.x, 1e-3f);
    // A point 0.9 past the edge is in view and one 1.1 past it is not. The box of size 2 is in
    // view with its centre 2.5 past the edge, so its size counts for more than half: 2.5 less 1
    // would still lie beyond the margin of one unit.
    const struct {
        Vec3 position, size;
        bool inView;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, true},
        {{max.x + 0.9f, 0, 0}, {0, 0, 0}, true},
        {{max.x + 1.1f, 0, 0}, {0, 0, 0}, false},
        {{max.x + 2.5f, 0, 0}, {2, 0, 2}, true},
        {{0, 0, -max.z - 1.2f}, {0, 0, 0}, false},
    };
    // The call answers true for a box that is in view, so read its result by these cases and not
    // by its name.
    for (const auto& each : cases)
        EXPECT_EQ(bounds.IsBoxOutsideCameraBounds(each.position, each.size), each.inView) << each.position.x;
}

TEST_F(CameraSystemsTest, AFocusBlendsToTheTargetAndBackCallingBackOnceAfterEachBlend)
{
    int focused = 0, returned = 0;
    // A null target starts no blend and drops the callback, which is why focused is still expected
    // to be 1 further down.
    focus->FocusOnTarget(nullptr, [&] { ++focused; });
    EXPECT_FALSE(focus->InTransition());

    focus->FocusOnTarget(target, [&] { ++focused; });
    EXPECT_TRUE(FocusIsLive());
    EXPECT_EQ(focusShot->trackingTarget, target);
    // The brain's blend time is borrowed for the transition and is back at 0.4 once the blend is
    // over.
    EXPECT_EQ(brain->defaultBlend.time, focus->focusTransitionTime);
    RunFor(1.05f);
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(brain->defaultBlend.time, 0.4f);

    focus->FocusOnTarget(&SceneObject::Create("Other"), [&] { ++focused; });
    // Reverting in the same frame discards the callback of the focus just requested, so focused
    // stays at 1.
    focus->RevertToOriginal([&] { ++returned; });
    EXPECT_FALSE(FocusIsLive());
    EXPECT_EQ(focusShot->trackingTarget->Name(), "Focus Home");
    RunFor(1.05f);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(focused, 1);
}

TEST_F(CameraSystemsTest, ARevertDuringTheFocusBlendDropsTheFocusCallback)
{
    int focused = 0, returned = 0;
    focus->FocusOnTarget(target, [&] { ++focused; });
    RunFor(0.5f);
    focus->RevertToOriginal([&] { ++returned; });
    // The revert runs a full blend of its own from this moment: it is unfinished after 0.9 seconds
    // and done by 1.05, however far the focus had come.
    RunFor(0.9f);
    EXPECT_EQ(returned, 0);
    RunFor(0.15f);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(focused, 0);
}

TEST_F(CameraSystemsTest, TheKillCameraStepsInPulsesAndRecoversInRealSeconds)
{
    kill->StartKillCamera(target, 0.4f, 0.5f);
    // Ignored while the first kill camera runs: the target and the durations below remain those of
    // the first call.
    kill->StartKillCamera(&SceneObject::Create("Second Victim"), 2, 2);
    EXPECT_TRUE(FocusIsLive());
    EXPECT_EQ(focusShot->trackingTarget, target);
    EXPECT_TRUE(brain->ignoreTimeScale);
    EXPECT_EQ(brain->defaultBlend.time, Systems::KillCameraSlowdownSystem::STEP_IN);
    // The system derives its phase lengths instead of using the arguments as they are: 0.4 and 0.5
    // give a strike of 0.7 and a recovery of 0.7224 seconds.
    EXPECT_FLOAT_EQ(kill->StrikeDuration(), 0.7f);
    EXPECT_NEAR(kill->RecoveryDuration(), 0.7224f, 1e-4f);

    EXPECT_NEAR(RunPhase(), 0.6f, 0.02f);
    Step(10);
    const float pulse = Engine::Time::TimeScale(Systems::KillCameraSlowdownSystem::TIME_LAYER);
    EXPECT_GE(pulse, 0.02f);
    EXPECT_LE(pulse, 0.05f);
    // The ten frames already stepped belong to this phase, so their 10/60 of a second is added to
    // the rest.
    EXPECT_NEAR(RunPhase() + 10 / 60.f, 0.7f, 0.02f);
    EXPECT_FALSE(FocusIsLive());
    EXPECT_EQ(focusShot->trackingTarget, nullptr);

    // The scale holds at 0.05 until the last half second of the step-out, then rises to 1.
    Step(6);
    // The hold lasts 0.7224 - 0.5 = 0.2224 seconds, and six frames are 0.1, so the scale has not
    // begun to rise.
    EXPECT_NEAR(Engine::Time::TimeScale(Systems::KillCameraSlowdownSystem::TIME_LAYER), 0.05f, 1e-4f);
    EXPECT_NEAR(RunPhase() + 6 / 60.f, 0.7224f, 0.02f);
    EXPECT_EQ(Engine::Time::TimeScale(Systems::KillCameraSlowdownSystem::TIME_LAYER), 1);
    EXPECT_FALSE(brain->ignoreTimeScale);
    EXPECT_EQ(brain->defaultBlend.time, 0.4f);
}

TEST_F(CameraSystemsTest, ALongRecoveryStepsOutFromAQuarterOfTheWay)
{
    kill->StartKillCamera(target, 0, 2);
    EXPECT_FLOAT_EQ(kill->RecoveryDuration(), 1.5f);
    while (kill->Phase() != Systems::KillCameraPhases::StepOut)
        Step();
    Step();
    // One frame into the step-out the scale is already near 0.05 + 0.2375 = 0.2875, not at the
    // 0.05 of the strike.
    EXPECT_NEAR(Engine::Time::TimeScale(Systems::KillCameraSlowdownSystem::TIME_LAYER), 0.05f + 0.95f * 0.25f, 0.02f);

    // Leaving in the middle of the step-out must restore the scale at once, without playing the
    // rest of the rise.
    kill->ForceExit();
    EXPECT_EQ(kill->Phase(), Systems::KillCameraPhases::None);
    EXPECT_EQ(Engine::Time::TimeScale(Systems::KillCameraSlowdownSystem::TIME_LAYER), 1);
}

} // namespace
} // namespace Testing
