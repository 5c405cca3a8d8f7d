#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterTestBase.h"
#include "engine/render/Camera.h"
#include "legacy/melee/ShotSoftLock.h"

using namespace Melee;
using Engine::Vec3;

namespace {

TEST(ShotSoftLock, TheOrbitWidensWithTheSeparationAcrossTheScreen)
{
    ShotSystemSoftLock shot;
    const Vec3 forward{0, 0, 1};
    EXPECT_FLOAT_EQ(shot.WideningRatio({0, 0, 0}, {2, 0, 0}, forward), 0.5f);
    EXPECT_FLOAT_EQ(shot.WideningRatio({0, 0, 0}, {0, 0, 9}, forward), 0);
    shot.m_MaxDistance = shot.m_MinDistance;
    EXPECT_FLOAT_EQ(shot.WideningRatio({0, 0, 0}, {5, 0, 0}, forward), 0);

    ShotSystemSoftLock settled;
    settled.SetRotation(0, 0);
    Vec3 position{0};
    for (int frame = 0; frame < 600; ++frame)
        position = settled.Update(1.f / 60, true, {}, Vec3(0), 0.5f);
    // Radius 3 + 3 × 0.5 behind, height 0.5 + 2 × 0.5 above the look point.
    EXPECT_NEAR(position.z, -4.5f, 1e-3f);
    EXPECT_NEAR(position.y, 1.5f, 1e-3f);
}

TEST(ShotSoftLock, AnglesAreClampedAndTakeTheShortWayRound)
{
    ShotSystemSoftLock shot;
    shot.SetRotation(0, 350);
    shot.SetPitch(40);
    shot.SetYaw(10);
    shot.Update(1.f / 60, true, {}, Vec3(0), 0);
    EXPECT_FLOAT_EQ(shot.Pitch(), 30);
    EXPECT_GT(shot.CurrentAngles().y, 350);
    for (int frame = 0; frame < 600; ++frame)
        shot.Update(1.f / 60, true, {}, Vec3(0), 0);
    EXPECT_NEAR(std::fmod(shot.CurrentAngles().y, 360.f), 10, 0.01f);

    // A paused clock moves nothing, and a tiny input is ignored.
    shot.m_InputOrbit = [] { return Engine::Vec2(0.000001f, 0); };
    const Engine::Vec2 before = shot.CurrentAngles();
    shot.Update(0, true, {}, Vec3(0), 1);
    shot.Update(1.f / 60, true, {}, Vec3(0), 0);
    EXPECT_NEAR(shot.Yaw(), 10, 1e-4f);
    EXPECT_EQ(before, shot.CurrentAngles());
}

TEST(ShotSoftLock, EnteringContinuesFromTheCameraAboutTheLastCentreWhenThereIsNoTarget)
{
    ShotSystemSoftLock shot;
    shot.Update(1.f / 60, true, {}, Vec3(4, 0, 0), 0);
    // The centre stands 0.5 above the look point; a camera level with it, turned a quarter round, is taken up as it is.
    shot.Enter({4, 0.5f, -5}, Engine::Euler(0, 90, 0), std::nullopt);
    EXPECT_NEAR(shot.Pitch(), 0, 1e-3f);
    EXPECT_NEAR(shot.Yaw(), 90, 1e-3f);
    EXPECT_EQ(shot.CurrentAngles(), Engine::Vec2(shot.Pitch(), shot.Yaw()));
    // From well above it the pitch is held within half the range.
    shot.Enter({4, 40, -1}, Engine::Euler(0, 0, 0), std::nullopt);
    EXPECT_NEAR(shot.Pitch(), shot.MaxPitch() / 2, 1e-3f);
}

using ShotSoftLockFight = Testing::CharacterTest;

TEST_F(ShotSoftLockFight, TheCameraOrbitsTheMidpointOfThePlayerAndItsTargetAndIgnoresBoth)
{
    Engine::Character& player = MakeCharacter({0, 0, 0}, "Player");
    Engine::Character& enemy = MakeCharacter({2, 0, 0}, "Enemy");
    player.SetPlayer(true);
    player.Combat().Targets().SetPrimary(&enemy.Object());
    Engine::SceneObject& eye = Engine::SceneObject::Create("Camera");
    eye.SetPosition({1, 3, -8});
    eye.Add<Engine::Camera>();
    eye.Add<Engine::CameraBrain>();
    Engine::VirtualCamera& rig = Engine::SceneObject::Create("Shot").Add<Engine::VirtualCamera>();
    ShotTypeSoftLock& shot = rig.Object().Add<ShotTypeSoftLock>();
    shot.m_ShotSystemSoftLock.m_SmoothTime = 0.05f;
    RunFor(2);
    ASSERT_TRUE(shot.IsLive());
    const Vec3 midpoint{1, 0, 0};
    EXPECT_NEAR(Engine::Distance(*shot.LookPoint(), midpoint), 0, 1e-4f);
    const auto ignored = shot.Ignore();
    ASSERT_EQ(ignored.size(), 2U);
    EXPECT_EQ(ignored[0].Get(), &player.Object());
    EXPECT_EQ(ignored[1].Get(), &enemy.Object());
    // The camera came in from behind the pair and kept its heading, so they stand 2 apart across its view: ratio 0.5.
    EXPECT_NEAR(shot.m_ShotSystemSoftLock.CurrentRatio(), 0.5f, 0.02f);
    const Vec3 centre = midpoint + Vec3(0, 1.5f, 0);
    EXPECT_NEAR(Engine::Distance(rig.Object().Position(), centre), 4.5f, 0.05f);

    // Without a target the player itself is looked at, and nothing else is ignored.
    player.Combat().Targets().ClearPrimary();
    EXPECT_NEAR(Engine::Distance(*shot.LookPoint(), player.Object().Position()), 0, 1e-4f);
    EXPECT_EQ(shot.Ignore()[1].Get(), nullptr);
}

} // namespace
