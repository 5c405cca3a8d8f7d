/*
 * Checks the visuals that accompany a strike: telegraphs on the ground, trails, afterimages,
 * splashes and cracks. Most tests describe a strike in JSON, which ComboOf turns into a combo of
 * one strike, then play it and look through the scene at set moments. Others drive a splash or the
 * strike effects directly, to control time and shape. What they have in common is that effects
 * must appear on time and leave nothing behind.
 */
#include "combat/combos/CombosTest.h"
#include "combat/hits/GroundCracksEffect.h"
#include "combat/hits/SplashVisualizer.h"
#include "content/combat/StrikeReader.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scenes.h"

namespace Vardello {
namespace {

using Combat::Hits::EffectVisuals::GroundCracksEffect;

class StrikeEffectTest : public CombosTest {
protected:
    // Goes through the content's own strike reader, so the JSON takes the same keys and shapes as
    // it does there.
    Combat::RuntimeCombo& ComboOf(std::string_view strike)
    {
        return MakeCombo(
            {Content::ReadStrikeRef(Asset(strike), *Content::LoadStrikeData(), Content::Aura::Named("ki"))});
    }

    static std::vector<GroundTelegraph*> Telegraphs() { return Scenes::FindAll<GroundTelegraph>(); }
};

TEST_F(StrikeEffectTest, TwoCastersOfOneComboEachHaveTheirOwnTelegraph)
{
    Combat::RuntimeCombo& combo = ComboOf(R"({"strike": "blast", "cast": 1, "duration": 0.3, "free": true,
        "hit": {"shape": "Orb", "radius": 1, "distance": 6, "speed": 9}, "effects": ["telegraph"]})");
    EnemyController& early = Dummy(-8, 8);
    EnemyController& late = Dummy(8, 8);
    early.comboExecutor->StartCombo(&combo, &Player());
    RunFor(0.5f);
    late.comboExecutor->StartCombo(&combo, &Player());
    RunFor(0.25f);

    ASSERT_EQ(Telegraphs().size(), 2u);
    // Both casts take 1 s. The early one has run for 0.75 s and the late one for 0.25 s, although
    // they share one RuntimeCombo; progress kept in the combo would give both the same fill.
    EXPECT_NEAR(Telegraphs()[0]->fill, 0.75f, 2 * Frame);
    EXPECT_NEAR(Telegraphs()[1]->fill, 0.25f, 2 * Frame);
    // The orb travels 6 m and has a radius of 1 m, which adds 1 m at either end and makes the lane
    // 2 m wide.
    EXPECT_EQ(Telegraphs()[1]->length, 8);
    EXPECT_EQ(Telegraphs()[1]->width, 2);
    RunFor(0.4f);
    EXPECT_EQ(Telegraphs().size(), 1u);
    RunFor(0.5f);
    EXPECT_TRUE(Telegraphs().empty());
}

TEST_F(StrikeEffectTest, NoTelegraphIsLeftByACasterThatDiesOrIsPutAway)
{
    Combat::RuntimeCombo& combo = ComboOf(R"({"strike": "hammer", "cast": 2, "duration": 0.3, "free": true,
        "hit": {"shape": "SphereRectangle", "radius": 2, "width": 1, "length": 4}, "effects": ["telegraph", "charge"]})");
    const std::function<void(Unit&)> endings[] = {Kill, [](Unit& unit) { SceneObjectPool::Destroy(unit.Object()); },
                                                  [](Unit& unit) { unit.Object().DestroyNow(); }};
    for (const auto& end : endings) {
        EnemyController& enemy = Dummy(0, 8);
        enemy.comboExecutor->StartCombo(&combo, &Player());
        Step(5);
        // This shape needs two telegraphs, one for the circle and one for the lane. Five frames
        // are well inside the cast of 2 s, so only the caster's end can remove them.
        EXPECT_EQ(Telegraphs().size(), 2u);
        end(enemy);
        // No frame passes in between, so they must go together with the caster.
        EXPECT_TRUE(Telegraphs().empty());
    }
}

TEST_F(StrikeEffectTest, EffectsShowAtTheirMomentAndCleanUpAfterThemselves)
{
    Executor().StartCombo(&ComboOf(R"({"strike": "ground_slam", "cast": 0.8, "duration": 0.4, "free": true,
        "hit": {"shape": "Sphere", "radius": 3}, "effects": ["trail", "afterimage", "splash", "quake"]})"));
    const auto showing = [] {
        return std::vector{Player().Object().FindInChildren<TrailRenderer>() != nullptr,
                           Scenes::FindByName("AfterimageGhost") != nullptr,
                           Scenes::FindFirst<SplashVisualizer>() != nullptr,
                           Scenes::FindFirst<GroundCracksEffect>() != nullptr};
    };
    RunFor(0.3f);
    EXPECT_EQ(showing(), (std::vector{false, false, false, false}));
    RunFor(0.4f);
    EXPECT_EQ(showing(), (std::vector{true, true, false, false}));
    RunFor(0.2f);
    EXPECT_TRUE(showing()[2] && showing()[3]);
    // The trail stops emitting after the impact but is still there, so what it has drawn can fade
    // out.
    EXPECT_FALSE(Player().Object().FindInChildren<TrailRenderer>()->emitting);
    RunFor(3);
    EXPECT_EQ(showing(), (std::vector{false, false, false, false}));
}

TEST_F(StrikeEffectTest, ASplashThatRodeAWaveEndsByItselfWhenItIsUsedAgain)
{
    Play(ComboOf(R"({"strike": "chop", "duration": 0.1, "free": true, "effects": ["splash"],
        "hit": {"shape": "Wave", "width": 2, "distance": 5, "speed": 10}})"));
    const SplashVisualizer* splash = Scenes::FindFirst<SplashVisualizer>();
    RunFor(0.3f);
    EXPECT_NEAR(splash->Object().Position().z, 3.5f, 0.2f);
    RunFor(0.3f);

    Play(ComboOf(R"({"strike": "chop", "duration": 0.1, "free": true, "effects": ["splash"],
        "hit": {"shape": "Sphere", "radius": 2}})"));
    // The same object is used again, this time without a wave to carry it. If it still waited for
    // the wave to end it, it would never go away.
    EXPECT_EQ(Scenes::FindFirst<SplashVisualizer>(), splash);
    RunFor(0.4f);
    EXPECT_EQ(Scenes::FindFirst<SplashVisualizer>(), nullptr);
}

TEST_F(StrikeEffectTest, ASplashBandSweepsOutwards)
{
    auto& preview = SceneObject::Create("Preview").Add<SplashPreview>();
    preview.radius = 4;
    preview.duration = 1;
    preview.Play();
    Step(30);

    const Ref<SceneObject> splash = Scenes::FindByName("SplashPreview_Instance");
    const auto& vertices = splash->Get<MeshRenderer>().mesh->Vertices();
    // 120 degrees are 21 of 64 segments.
    ASSERT_EQ(vertices.size(), 2u * 22);
    EXPECT_NEAR(Length(vertices.front().position), 1.225f, 0.001f);
    EXPECT_NEAR(Length(vertices.back().position), 1.75f, 0.001f);
    // The band is centred on forward, so its last edge lies at half of the 120 degrees.
    EXPECT_NEAR(Angle(vertices.back().position, Axis::Forward), 60, 0.01f);
    // Together with the 30 frames before, this is just past the one second of the sweep.
    Step(32);
    EXPECT_EQ(splash, nullptr);
}

TEST_F(StrikeEffectTest, ALoopingSplashFollowsItsCurvesUntilItIsHidden)
{
    auto& splash = SceneObject::Create("Splash").Add<SplashVisualizer>();
    splash.look.useCurves = true;
    splash.look.outerCurve = Curve::Linear(0, 0, 1, 1);
    // Without an inner curve the rear keeps a fixed distance from the front.
    splash.look.innerCurve = {};
    splash.SetLooping(true);
    splash.ShowRectangle(splash.Object(), 2, 4, {}, 1);
    Step(90);

    // Halfway through its second sweep from 1 m to 4 m, with the rear a fifth of the way behind.
    const auto& vertices = splash.Object().Get<MeshRenderer>().mesh->Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // Halfway from 1 m to 4 m the front is at 2.5 m. A fifth of those 3 m is 0.6 m, which puts the
    // rear at 1.9 m.
    EXPECT_NEAR(vertices.front().position.z, 1.9f, 0.001f);
    EXPECT_NEAR(vertices.back().position.z, 2.5f, 0.001f);
    splash.Hide();
    Step();
    EXPECT_EQ(Scenes::FindFirst<SplashVisualizer>(), nullptr);
}

TEST_F(StrikeEffectTest, ATelegraphWithoutACastTimeIsFullAtOnce)
{
    const Combat::RuntimeCombo& combo = ComboOf(R"({"strike": "hammer", "cast": 1, "duration": 0.3, "free": true,
        "hit": {"shape": "Sphere", "radius": 2}, "effects": ["telegraph"]})");
    Combo::StrikeRef strike = combo.def->strikes.front();
    // Changes a copy, so the combo keeps its cast of 1 s. With no duration to divide by, the fill
    // has to be 1 straight away, even at time 0.
    strike.castDuration = 0;
    Combat::Hits::StrikeEffects effects;
    effects.Configure({.unit = Player(), .target = nullptr, .strikeRef = &strike});
    effects.ProcessCast(0, 1);
    ASSERT_EQ(Telegraphs().size(), 1u);
    EXPECT_EQ(Telegraphs().front()->fill, 1);
}

} // namespace
} // namespace Vardello
