#include "engine/character/CharacterTestBase.h"
#include "engine/render/Material.h"
#include "engine/render/StripRenderer.h"
#include "legacy/melee/Striker.h"
#include "legacy/melee/Trail.h"

using namespace Melee;
using Engine::Vec3;

namespace {

/// A blade striker on a fighter, whose trail's edge is a point pair one unit across (x 0 and x 1), swung along z.
class TrailTest : public Testing::CharacterTest {
protected:
    TrailTest()
    {
        trail.m_PointA = {0, 0, 0};
        trail.m_PointB = {1, 0, 0};
        trail.m_Material = Engine::Materials::Unlit(Engine::Colors::White);
    }

    /// Swings the blade to z and lets a frame pass, after which the trail has recorded the edge there.
    void SwingTo(float z)
    {
        blade.SetPosition({0, 1, z});
        Step();
    }
    std::vector<float> SampleZ() const
    {
        std::vector<float> z;
        for (const Segment& segment : trail.Segments())
            z.push_back(segment.A.z);
        return z;
    }
    const Engine::Mesh& Mesh() const { return trail.Mesh()->GetMesh(); }

    Engine::Character& fighter = MakeCharacter({0, 0, 0});
    Engine::SceneObject& blade = fighter.Object().AddChild("Blade", {0, 1, 0});
    Striker& striker = blade.Add<Striker>();
    Trail& trail = *striker.m_Trail;
};

TEST_F(TrailTest, TheNewestPartOfTheSwingIsSampledEvenlyAlongItsLength)
{
    struct Case {
        int knots;
        int quads;
        std::vector<float> expected;
    };
    // Knots a unit apart on a straight line, where the spline runs straight and evenly.
    std::vector<float> fine;
    for (int k = 0; k < 32; ++k)
        fine.push_back(static_cast<float>(k) / 32);
    fine.push_back(1);
    const std::vector<float> newest{8, 8.3125f, 8.625f, 8.9375f, 9.25f, 9.5625f, 9.875f, 10};
    for (const Case& test : {Case{2, 32, fine}, Case{11, 32, newest}, Case{3, 0, {0, 2}}}) {
        SCOPED_TRACE(test.knots);
        trail.m_Quads = test.quads;
        blade.SetPosition({0, 1, 0});
        trail.Start(fighter, nullptr);
        SwingTo(0);
        // One knot is no path yet.
        EXPECT_TRUE(trail.Segments().empty());
        EXPECT_TRUE(Mesh().Vertices().empty());
        for (int k = 1; k < test.knots; ++k)
            SwingTo(static_cast<float>(k));
        const std::vector<float> z = SampleZ();
        ASSERT_EQ(z.size(), test.expected.size());
        for (std::size_t i = 0; i < z.size(); ++i)
            EXPECT_NEAR(z[i], test.expected[i], 1e-4f) << "sample " << i;
        EXPECT_EQ(Mesh().Vertices().size(), 2 * z.size());
        EXPECT_EQ(Mesh().TriangleCount(), 2 * (z.size() - 1));
        // Point A runs along one edge of the ribbon, B along the other, a unit apart.
        EXPECT_FLOAT_EQ(trail.Segments().front().B.x - trail.Segments().front().A.x, 1);
        trail.Stop();
        RunFor(0.3f);
    }
}

TEST_F(TrailTest, ACurvingSwingIsContinuedAlongItsCurve)
{
    // Three knots on a unit circle about (0, 1): the newest section's spline ends at a knot extrapolated a quarter turn
    // further round, (-1, 1), not straight on at (-1, 3) (which would give z 1.25 and 1.75). Eight quads put samples
    // at ratios 0.25 and 0.75 of it.
    trail.m_Quads = 8;
    trail.m_Length = 10;
    blade.SetPosition({0, 1, 0});
    trail.Start(fighter, nullptr);
    for (const Vec3& at : {Vec3(0, 1, 0), Vec3(1, 1, 1), Vec3(0, 1, 2)}) {
        blade.SetPosition(at);
        Step();
    }
    const std::vector<Segment>& samples = trail.Segments();
    // (A step of a quarter of the chord is inexact in floats, so one more sample may fall at the very end.)
    ASSERT_GE(samples.size(), 9U);
    EXPECT_NEAR(samples[5].A.x, 0.890625f, 1e-4f);
    EXPECT_NEAR(samples[5].A.z, 1.296875f, 1e-4f);
    EXPECT_NEAR(samples[7].A.x, 0.296875f, 1e-4f);
    EXPECT_NEAR(samples[7].A.z, 1.890625f, 1e-4f);
    EXPECT_EQ(samples.back().A, Vec3(0, 1, 2));
}

TEST_F(TrailTest, AFadeShrinksTheRibbonAndItsAlphaTogetherAndAStillBladeDrawsNothing)
{
    blade.SetPosition({0, 1, 0});
    trail.Start(fighter, nullptr);
    for (int k = 0; k <= 4; ++k)
        SwingTo(static_cast<float>(k) / 4);
    trail.Stop();
    RunFor(0.07f);
    ASSERT_EQ(trail.GetState(), Trail::State::Fading);
    // The fade reaches the ribbon as its own colour, over the shared material's.
    const float alpha = trail.PropertyBlock().FindColor(Trail::PROPERTY_COLOR).value().a;
    EXPECT_FLOAT_EQ(trail.Mesh()->overrides.FindColor(Trail::PROPERTY_COLOR).value().a, alpha);
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    // The path has gone on growing while fading; the visible part is its newest alpha share.
    const float total = trail.Segments().back().A.z;
    EXPECT_NEAR(trail.Segments().front().A.z, total * (1 - alpha), total / 32 + 1e-3f);
    RunFor(0.1f);
    EXPECT_EQ(trail.GetState(), Trail::State::Inactive);
    Step();
    EXPECT_TRUE(Mesh().Vertices().empty());

    // A blade that never moves has a path of no length: nothing to sample, no triangle to draw.
    trail.Start(fighter, nullptr);
    Step(3);
    EXPECT_EQ(trail.Segments().size(), 1U);
    EXPECT_EQ(Mesh().TriangleCount(), 0U);
}

} // namespace
