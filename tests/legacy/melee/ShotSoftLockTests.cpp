#include "legacy/melee/ShotSoftLock.h"
#include "support/EngineTest.h"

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

} // namespace
