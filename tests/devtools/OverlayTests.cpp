/*
 * Opens the debug overlays with their function keys during a live fight and checks what they
 * write, draw and store. Play and AwaitComboEnd supply the player's combos, Spawn the enemies, and
 * the texts are read back from the drawn frame. The overlays follow the game and are not told
 * about it by the tests, so a frame must run between an event and its check; ToolsShow runs that
 * frame itself. Slider tests drag past the end of the track, so that they can expect the exact
 * limit.
 */
#include "combat/combos/RuntimeCombo.h"
#include "combat/hits/HitShapes.h"
#include "combat/hits/HitTravelingAoe.h"
#include "devtools/DevToolsTest.h"
#include "devtools/overlays/CombatDebugOverlay.h"
#include "devtools/overlays/FloatingTextDebugOverlay.h"
#include "devtools/overlays/HitShapeDebug.h"
#include "engine/platform/Preferences.h"
#include "engine/render/DebugLines.h"
#include "ui/hud/overlays/EnemyDefenseViews.h"
#include "ui/hud/overlays/WorldUnitHealthBarWindow.h"

namespace Vardello::Cheats {
namespace {

using namespace Combat::Hits::HitVariants;

class OverlayTest : public DevToolsTest {
protected:
    /// Starts a combo of the player's, cooled down or not.
    Combat::RuntimeCombo& Play(const char* key)
    {
        Combat::RuntimeCombo& combo = *Player().combos.Get(key);
        // A combo played earlier in the test may still be cooling down, and it could then not
        // start again.
        combo.ResetCooldown();
        Player().comboExecutor->StartCombo(&combo);
        return combo;
    }

    void AwaitComboEnd()
    {
        // ASSERT_TRUE returns only from this helper: after a timeout the failure is recorded but
        // the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return !Player().comboExecutor->IsActive(); }));
    }

    /// Drags the slider beside a label to its right end.
    void SlideToEnd(std::string_view label) { Swipe({250, PlaceOf(label).Center().y}, {250, 0}); }
};

TEST_F(OverlayTest, CombatOverlayFollowsTheFight)
{
    LaunchWithTools();
    // Only this enemy notices the player near the origin: it stands 2.5 units away with a radius
    // of 6. The next one is about 6.4 units away and sees 3.5, so the overlay must count two alive
    // and one chasing.
    Spawn("enemy_punk", {1.5f, 0, -2}, R"({"hp": 1000, "detectRadius": 6, "damage": 1})");
    Spawn("enemy_punk_2", {-5, 0, -4}, R"({"hp": 1000, "detectRadius": 3.5})");
    RunFor(0.5f);
    EXPECT_EQ(DebugLines::Count(), 0);

    PressKey(Key::F2);
    EXPECT_TRUE(ToolsShow("Enemies  alive 2  chasing 1"));
    EXPECT_TRUE(ToolsShow("enemy_punk  HP 1000/1000  [CHASE]"));
    EXPECT_TRUE(ToolsShow("Combo: idle"));
    EXPECT_GT(DebugLines::Count(), 0);

    Play("COMBO_STREET_STRIKE_1");
    // The same strike is numbered in two ways: "s0" is the index from zero, "strike 1/3" counts
    // from one.
    EXPECT_TRUE(ToolsShow("[ATK]  COMBO_STREET_STRIKE_1 s0"));
    EXPECT_TRUE(ToolsShow("COMBO_STREET_STRIKE_1  strike 1/3"));
    Screenshot("overlay_combat");
    AwaitComboEnd();

    EXPECT_FALSE(Preferences::Has("cdbg_enemyAtkMul"));
    SlideToEnd("Enemy attack mul");
    EXPECT_EQ(Preferences::GetFloat("cdbg_enemyAtkMul"), 4);
    // Moving one slider stores the other settings too, so the untouched lunge distance appears
    // with its default.
    EXPECT_EQ(Preferences::GetFloat("cdbg_lungeDist"), 0.75f);
    Click("Reset");
    EXPECT_EQ(Preferences::GetFloat("cdbg_enemyAtkMul"), 1);

    // More enemies than the panel lists; the ellipsis stands for the rest.
    for (int i = 0; i < 40; ++i)
        Spawn("enemy_punk", {i - 20, 0, 30});
    Step();
    EXPECT_TRUE(ToolsShow("…"));
}

TEST_F(OverlayTest, EveryHitShapeIsOutlinedAndDescribed)
{
    LaunchWithTools();
    HitTravelingAoe rolling;
    rolling.shape = TravelingAoeShape::Sphere;
    HitAoeSphere point;
    point.radius = 0;

    constexpr int Ring = 96, Box = 4;
    // Lines add up within a frame, so a shape's own share is the difference before and after
    // drawing. A hit without ring info falls back to an empty label, which is what the targeted
    // hit expects.
    const auto check = [](const Combat::StrikeHit& hit, int lines, std::string_view label, std::string_view text) {
        const int before = DebugLines::Count();
        HitShapeDebug::Draw(hit, Player(), Colors::White);
        EXPECT_EQ(DebugLines::Count() - before, lines) << text;
        EXPECT_EQ(HitShapeDebug::TryGetAoeRingInfo(hit).value_or(HitShapeDebug::RingInfo()).label, label);
        EXPECT_EQ(HitShapeDebug::DescribeCurrentHit(&hit, 1.5f), text);
    };
    check(TargetedHit(), 0, "", "Targeted  gate=1.5m");
    check(point, 0, "AoE sphere r=0m", "AoE Sphere  authored r=0m → clamped 0m");
    // The gate passed in is 1.5, so the authored radius of 2 is described as clamped to 1.5, while
    // the zero radius above stays 0.
    check(HitAoeSphere(), Ring, "AoE sphere r=2m", "AoE Sphere  authored r=2m → clamped 1.5m");
    // The cone is a ring plus its two edges, 96 + 2 = 98 lines. Combined shapes add up in the same
    // way: sphere and box give 96 + 4 = 100.
    check(HitAoeSegment(), Ring + 2, "AoE cone r=2m  90°", "AoE Cone  authored r=2m → clamped 1.5m  a=90°");
    check(HitAoeRectangle(), Box, "AoE box 3×4", "AoE Box  3×4  (per-unit gate 1.5m)");
    check(HitAoeSphereRectangle(), Ring + Box, "AoE sphere+box r=2m 3×4", "AoE Sphere+Box  r=2m  box 3×4");
    check(HitTravelingAoe(), Box, "Travel AoE Rectangle", "Travel AoE Rectangle  dist=8m speed=8");
    check(rolling, Ring + 1, "Travel AoE Sphere", "Travel AoE Sphere  dist=8m speed=8");
}

TEST_F(OverlayTest, ComboOverlayTimesEveryRunAfresh)
{
    LaunchWithTools();
    Play("COMBO_STREET_STRIKE_1");
    AwaitComboEnd();
    RunFor(3);
    PressKey(Key::F4);
    EXPECT_TRUE(ToolsShow("COMBO_STREET_STRIKE_1  strike 3/3  finished")) << "it follows combos while it is off";
    EXPECT_TRUE(ToolsShow("✓ #3"));

    Play("COMBO_STREET_STRIKE_1");
    EXPECT_TRUE(ToolsShow("elapsed: 0s"));
    // ToolsShow steps a frame on each call, so the polling itself moves the combo along.
    EXPECT_TRUE(RunUntil([this] { return ToolsShow("▶ #2"); }, 1));
    Screenshot("overlay_combo");

    // Cancelling and restarting without a frame in between means that the overlay never sees an
    // idle executor. It must recognise the new run in another way, or the old time would go on.
    Player().comboExecutor->Cancel();
    Play("COMBO_STREET_STRIKE_1");
    EXPECT_TRUE(ToolsShow("elapsed: 0s")) << "even with no idle frame between two runs";
    AwaitComboEnd();
    Click("Clear last combo");
    EXPECT_TRUE(ToolsShow("no combo yet"));
}

TEST_F(OverlayTest, FloatingTextOverlayRecordsTheGamesTextsForAWhile)
{
    LaunchWithTools();
    EnemyController& enemy = Spawn("enemy_punk", {2, 0, 0});
    Step();
    // Both hits land before the overlay is opened, so a count of 2 shows that recording does not
    // depend on its being visible.
    Player().TakeDamage(&enemy, nullptr, 7);
    enemy.TakeDamage(&Player(), nullptr, 23);
    PressKey(Key::F3);
    EXPECT_TRUE(ToolsShow("Recent spawns (2)"));
    EXPECT_TRUE(ToolsShow("s  7  @("));
    Screenshot("overlay_floating_text");

    // Together with the two damage numbers this makes 66 texts, but the overlay keeps the latest
    // 64. It lists the newest 16 of them, from 48 to 63, so "text 47" is not drawn.
    for (int i = 0; i < 64; ++i)
        FloatingTextDebugOverlay::RecordSpawn({}, fmt::format("text {}", i), Colors::White);
    EXPECT_TRUE(ToolsShow("Recent spawns (64)"));
    EXPECT_TRUE(ToolsShow("text 48  @"));
    EXPECT_FALSE(ToolsShow("text 47  @"));
    // At twenty times the speed the records pass their age limit within a short run.
    Time::SetDeveloperSpeed(20);
    RunFor(1.1f);
    EXPECT_TRUE(ToolsShow("Recent spawns (0)"));
}

TEST_F(OverlayTest, TunerMovesOneBarAndThenThoseOfItsSide)
{
    LaunchWithTools();
    PressKey(Key::F5);
    EXPECT_TRUE(ToolsShow("No unit selected"));

    // The tiny detection radius keeps this enemy from noticing the player, so it stays put. Its
    // defense gives the bar a defense part, which is moved further down.
    EnemyController& first = Spawn("enemy_punk", {0, 0, 4}, R"({"detectRadius": 0.01, "defense": {"hands": 0.5}})");
    const EnemyController& second = Spawn("enemy_punk_2", {-3, 0, 1});
    const Vec3 playerPoint = Player().healthBarPoint->LocalPosition();
    RunFor(0.5f);
    // Two enemies are present, yet only the selected one moves, to the slider's limit of 2.
    SlideToEnd("X (side)");
    EXPECT_EQ(first.healthBarPoint->LocalPosition().x, 2);
    EXPECT_EQ(second.healthBarPoint->LocalPosition().x, 0);
    Click("Apply healthBarPoint to ALL enemies");
    EXPECT_EQ(second.healthBarPoint->LocalPosition(), first.healthBarPoint->LocalPosition());
    // "ALL enemies" covers one side only, so the player's point must equal the copy taken before.
    EXPECT_EQ(Player().healthBarPoint->LocalPosition(), playerPoint);

    // The slider lies 30 units below its heading; dragging it to the left end gives the minimum of
    // -300.
    Swipe(PlaceOf("defenseContainer.anchoredPosition").Min() + Vec2(250, 30), {-250, 0});
    Step(2);
    const UnitHealthBarView& bar = *Service<WorldUnitHealthBarWindow>::Require().views.Find(first);
    EXPECT_EQ(bar.defenseContainer->Rt().AnchoredPosition().x, -300);
    Screenshot("overlay_tuner");

    // When the selected unit dies, the selection passes to the remaining enemy.
    Kill(first);
    Step();
    EXPECT_TRUE(ToolsShow("▶ " + second.Object().Name()));
    // Choosing the player changes the side that the apply button works on, and its label with it.
    Click(Player().Object().Name() + "  hp");
    EXPECT_TRUE(ToolsShow("ALL players"));
}

} // namespace
} // namespace Vardello::Cheats
