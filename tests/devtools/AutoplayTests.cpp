/*
 * Tests the autoplay bot, both as a whole in a running game and through the functions it decides
 * with. The Bot tests launch an arena with one spawner, tune the bot or the enemy, switch the bot
 * on with Toggle and wait for a log line or a counter. Others call the planner, the scoring
 * functions or the report writer directly, without switching the bot on. The tests with tools
 * drive it through its panel or look at its dodging in the same way.
 */
#include "combat/combos/PlayerComboSlots.h"
#include "combat/combos/RuntimeCombo.h"
#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "content/economy/BuildingContent.h"
#include "content/units/Spawners.h"
#include "devtools/DevToolsTest.h"
#include "devtools/autoplay/AoeTelegraph.h"
#include "devtools/autoplay/AutoplayController.h"
#include "devtools/autoplay/AutoplayReport.h"
#include "devtools/autoplay/Loadout.h"
#include "devtools/cheats/ProgressCheats.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/game/GameTest.h"
#include "world/map/MapZone.h"

namespace {

using namespace Vardello;
using namespace Vardello::Autoplay;
using ::testing::HasSubstr;
using Phase = AutoplayController::Phase;

struct Bot : Testing::GameTest {
    /// One enemy that stands ahead of the player, with a bot that is not yet running.
    void LaunchAgainst(std::string key, std::string params)
    {
        // The key and params are captured by value. The params go into the JSON as they are, so
        // they have to be a whole object, with "{}" for no overrides; doubled braces are literal
        // ones to fmt.
        LaunchArena([=, this](SceneObject& level) {
            const std::string entry = fmt::format(R"({{"key": "{}", "unit": "enemy_punk", "position": [0, 0, 15],
                "maxAlive": 1, "fillOnStart": true, "params": {}}})",
                                                  key, params);
            spawner = Content::AddSpawner(level, Asset(entry)).Get<Spawner>();
            bot = level.Add<AutoplayController>();
        });
        player = Service<PlayerController>::Get();
    }

    Ref<AutoplayController> bot;
    Ref<Spawner> spawner;
    Ref<PlayerController> player;
};

TEST_F(Bot, FarmsWithoutAStallAfterALongWaitAndReportsWhenStopped)
{
    LaunchAgainst("box_spawner_1", R"({"hp": 10, "damage": 1})");
    // The wait of 9 seconds is longer than this timeout. If the stall clock ran from the launch
    // instead of from Toggle, the bot would report a stall at once.
    bot->farmNoKillTimeoutSec = 8;
    RunFor(9);
    bot->Toggle();
    EXPECT_EQ(Time::Scale(), 5);
    ASSERT_TRUE(RunUntil([&] { return bot->totalKills > 0; }));
    EXPECT_FALSE(WasLogged("farm_stall"));
    // Also shows that the journal's time leaves out the 9 seconds before the start.
    EXPECT_LT(bot->journal.Uptime(), 8);

    bot->Toggle();
    EXPECT_EQ(Time::DeveloperSpeed(), 1);
    EXPECT_TRUE(std::filesystem::exists(Platform::Clipboard()));
    EXPECT_THAT(BuildReportMarkdown(*bot), HasSubstr("| kills | 1 |\n| deaths | 0 |"));
}

TEST_F(Bot, ABossIsReadyOnlyWhenItFallsInTimeAndThePlayerLives)
{
    LaunchAgainst("boss_spawner_1", R"({"damage": 0.01, "cooldown": 1})");
    const Planner plan(*player, *bot, bot->avoidance);
    const float dps = EstimatePlayerDps(*player);
    // The limit lies at 25 seconds of the player's estimated damage: a boss that takes 25.1 is
    // refused and one that takes 24.9 is accepted. The planner was built before these changes, so
    // it has to read the spawner's values at each call.
    spawner->enemyParams.hpMax = dps * 25.1f;
    EXPECT_EQ(plan.BossToFight(), nullptr);
    spawner->enemyParams.hpMax = dps * 24.9f;
    EXPECT_EQ(plan.BossToFight(), spawner);
    // With a cooldown of 1 second, a hit of a 24th of his health kills the player in about 24
    // seconds, sooner than the 24.9 that the boss needs to fall.
    spawner->enemyParams.attackDamage = static_cast<float>(player->Hp()) / 24;
    EXPECT_EQ(plan.BossToFight(), nullptr);
}

TEST_F(Bot, RevivesAndKeepsAwayFromWhereItDied)
{
    // One hit kills the player, while the enemy outlasts him, so the bot is sure to die.
    LaunchAgainst("box_spawner_1", R"({"hp": 1e6, "damage": 1e4})");
    bot->Toggle();
    ASSERT_TRUE(RunUntil([&] { return WasLogged("[revive]"); }));
    EXPECT_TRUE(player->IsAlive());
    EXPECT_TRUE(WasLogged("box_spawner_1 (1×) → 90s"));
    const std::string report = BuildReportMarkdown(*bot);
    EXPECT_THAT(report, HasSubstr("| Spawner | Deaths |\n|---|---|\n| box_spawner_1 | 1 |"));
    // Only the header is checked, as the remaining seconds depend on when the report is made.
    EXPECT_THAT(report, HasSubstr("| Spawner | Remaining (s) |"));
}

TEST_F(Bot, WalledInItTriesToEscapeAndAtLastWarpsOut)
{
    LaunchAgainst("box_spawner_1", "{}");
    // Each wall is 1 thick and 4 long, centred 1.6 from the origin, so its inner face is at 1.1
    // and the ends overlap at the corners, leaving no gap.
    for (const Vec3& side : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward})
        SceneObject::Create("Wall").Add<NavObstacle>(Vec3(4, 2, 4) - glm::abs(side) * 3.f, side * 1.6f + Axis::Up);
    bot->softAvoidSec = 0;
    bot->Toggle();
    ASSERT_TRUE(RunUntil([&] { return WasLogged("[stuck_warp]"); }, 30));
    EXPECT_GE(bot->stuckCount, StuckDetector::ConsecutiveStuckThreshold);
    // The farthest corner inside the walls is 1.1 × √2, about 1.56, from the origin, so more than
    // 2 means that he is out.
    EXPECT_GT(Length(player->Position()), 2);
}

using BotWithTools = DevToolsTest;

TEST_F(BotWithTools, ItsPanelShowsTheJournalAndSwitchesTheSpeed)
{
    LaunchWithTools();
    AutoplayController::Instance()->Toggle();
    RunFor(1);
    EXPECT_TRUE(ToolsShow("no viable target"));
    // The button's caption is the speed now in force, so each click has to name the one it
    // switches away from.
    Click("speed × 5");
    EXPECT_EQ(Time::Scale(), 1);
    Click("speed × 1");
    EXPECT_EQ(Time::Scale(), 5);

    AutoplayController::Instance()->Toggle();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(ToolsShow("no viable target"));
}

TEST_F(BotWithTools, WhileItDodgesOnlyAnEnemysHitsAreSoftened)
{
    LaunchWithTools();
    AutoplayController& bot = *AutoplayController::Instance();
    // Set before the start, so that the dodge plays out at ordinary speed and the short run at the
    // end measures real movement.
    bot.applySpeedMultiplier = false;
    bot.Toggle();
    // So much health and so little damage that neither side dies before the dodge begins.
    EnemyController& boss = Spawn("enemy_mask", {0, 0, 2}, R"({"hp": 1e6, "damage": 0.01, "detectRadius": 20})");
    ASSERT_TRUE(RunUntil([&] { return WasLogged("[dodge]"); }, 20));

    // Refills the health first, so the second loss is not measured on top of the first. Both hits
    // have to land while the dodge still lasts, with no frames run in between.
    const auto lossFrom = [](Unit* attacker) {
        Player().SetHp(Player().hpMax.Value());
        Player().TakeDamage(attacker, nullptr, 20);
        return Player().hpMax.Value() - Player().Hp();
    };
    EXPECT_NEAR(lossFrom(nullptr), 20, 0.01);
    EXPECT_LE(lossFrom(&boss), 20 * bot.dodgeDamageFloor + 0.01);

    const Vec3 start = Player().Position();
    RunFor(0.25f);
    EXPECT_GT(Distance(Player().Position(), start), 0.2f);
}

TEST_F(Bot, CanFillItsOpenSlotsWithTheBestCombos)
{
    LaunchAgainst("box_spawner_1", "{}");
    Cheats::UnlockEveryCombo(*player);
    AutoEquipBestCombos(*player);
    // The estimate equals the score of the combo in the first slot, which ties the two functions
    // together.
    EXPECT_EQ(ComboScore(player->combos.ComboInSlot(0)), EstimatePlayerDps(*player));
    EXPECT_FALSE(player->combos.HasComboInSlot(4));

    Service<Combat::PlayerComboSlots>::Require().UnlockAllSlotsCheat();
    AutoEquipBestCombos(*player);
    for (int slot = 1; slot < Combat::PlayerComboSlots::MAX_SLOTS; ++slot) {
        ASSERT_TRUE(player->combos.HasComboInSlot(slot));
        // Equal neighbours are allowed, since two combos may have the same score.
        EXPECT_LE(ComboScore(player->combos.ComboInSlot(slot)), ComboScore(player->combos.ComboInSlot(slot - 1)));
    }
}

TEST_F(Bot, RatesAStationByItsSymbolsAndAPlaceByTheNearestZone)
{
    LaunchArena([](SceneObject& level) {
        Content::AddStation(level, Asset(R"({"key": "PunchingBag", "position": [-5, 0, 0]})"));
        level.AddChild("Zone").Add<Map::MapZone>().zoneKey = "zone2";
    });
    auto& station = *Scenes::FindAll<SlotTrainer::SlotTrainerStation>().at(0);
    station.availableSymbols = {"Hands", "HP", "energy"};
    const TechniqueWeights weights = ComputeActiveTechniqueWeights(Service<PlayerController>::Require());
    EXPECT_GT(weights.hands, 0);
    // HP and energy together add 0.25 to the weight of the technique that the station trains.
    EXPECT_FLOAT_EQ(ScoreStationForTechniques(station, weights), weights.hands + 0.25f);

    // The zone stands at the origin and is not open yet. It still governs a place 29 away, but no
    // longer one 31 away.
    EXPECT_FALSE(IsZoneAccessible({0, 0, 29}));
    EXPECT_TRUE(IsZoneAccessible({0, 0, 31}));
}

using BotReports = Testing::EngineTest;

TEST_F(BotReports, AreNeverWrittenThroughALinkAtTheirFolder)
{
    ExpectError("[Autoplay] failed to write report: ");
    const auto outside = options.dataFolder / "outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_symlink(outside, options.dataFolder / "AutoplayReports");
    EXPECT_EQ(WriteReportToDisk("# Autoplay Report"), std::nullopt);
    EXPECT_TRUE(WasLogged("AutoplayReports is a link, which is not followed out of"));
    EXPECT_TRUE(std::filesystem::is_empty(outside));

    // Removes the link itself and not the folder it points to. The write that follows has to make
    // a real folder of that name.
    std::filesystem::remove(options.dataFolder / "AutoplayReports");
    const std::optional<std::filesystem::path> report = WriteReportToDisk("# Autoplay Report");
    ASSERT_TRUE(report);
    EXPECT_EQ(Files::Read(*report), "# Autoplay Report");
}

TEST(BotDodging, LeavesAnAreaByItsNearestSide)
{
    const AoeTelegraph circle{.shape = AoeShape::Sphere, .radius = 2};
    const AoeTelegraph lane{.shape = AoeShape::Rect, .width = 2, .length = 5};
    // The expected value is a displacement, not a destination. It ends 3.7 beyond the edge: for
    // the circle of radius 2, from z = -2 by -3.7 to -5.7; for the lane of half width 1, from x =
    // -1 by -3.7 to -4.7. From the very middle the way goes towards +x. No value means that the
    // point is already far enough out.
    const std::tuple<const AoeTelegraph*, Vec3, std::optional<Vec3>> cases[] = {
        {&circle, {0, 0, 0}, Vec3(5.7f, 0, 0)},    {&circle, {0, 0, -2}, Vec3(0, 0, -3.7f)},
        {&circle, {0, 0, 2.8f}, std::nullopt},     {&lane, {-1, 0, 5.25f}, Vec3(-3.7f, 0, 0)},
        {&lane, {0, 0, -0.25f}, Vec3(4.7f, 0, 0)}, {&lane, {0, 0, -0.4f}, std::nullopt},
        {&lane, {1.8f, 0, 2}, std::nullopt},
    };
    for (const auto& [area, point, expected] : cases) {
        const std::optional<Vec3> way = area->WayOut(point);
        ASSERT_EQ(way.has_value(), expected.has_value()) << point.x << ", " << point.z;
        // Two missing ways both become zero here and so compare as equal.
        EXPECT_LT(Distance(way.value_or(Vec3()), expected.value_or(Vec3())), 1e-4f);
    }
}

} // namespace
