/*
 * Runs the balance simulator inside launched scenes and checks what it shows, logs, writes to disk
 * and offers to other services. StartSimulator places a runner and an autoplayer that share the
 * fixture's config, so a test sets that config up first and can still flip switches in it later.
 * The runner advances a simulated world apart from the live game, while the autoplayer in
 * LiveGameplay mode moves the real player. The last tests use the shipped scenes and balance data
 * instead of the small arena.
 */
#include "content/balance/BalanceTools.h"
#include "content/economy/BuildingContent.h"
#include "devtools/DevToolsTest.h"
#include "devtools/balance/BalanceSimAutoplayer.h"
#include "devtools/balance/BalanceSimOverlay.h"
#include "devtools/balance/BalanceSimRunner.h"
#include "economy/potions/HealthPotion.h"
#include "economy/shop/ShopBalance.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"

namespace Vardello::BalanceSimulator {
namespace {

class BalanceToolsTest : public DevToolsTest {
protected:
    /// The arena with a gym station to the left of the player, and one weak enemy far to the right.
    void LaunchLevel()
    {
        LaunchArena([](SceneObject& level) {
            Content::AddStation(level, Asset(R"({"key": "PunchingBag", "position": [-5, 0, 0], "yaw": 90})"));
            Content::AddSpawner(level, Asset(R"({"key": "box_spawner_1", "unit": "enemy_punk", "position": [18, 0, 0],
                "radius": 0.5, "maxAlive": 1, "fillOnStart": true, "once": true, "params": {"hp": 10}})"));
        });
    }

    // The reference points to a component that belongs to the scene, so it is good only while that
    // scene is loaded.
    BalanceSimRunner& StartSimulator()
    {
        LaunchLevel();
        const Template simulator("Simulator", [this](SceneObject& root) {
            root.Add<BalanceSimRunner>().config = config;
            root.Add<BalanceSimAutoplayer>().SetConfig(config);
        });
        BalanceSimRunner& runner = simulator.Instantiate().Get<BalanceSimRunner>();
        // One frame passes before the caller gets the runner, as the tests read its World() and
        // the tool panels at once.
        Step();
        return runner;
    }

    static std::filesystem::path ReportFolder() { return Platform::DataFolder() / "Vardello" / "Logs"; }

    std::shared_ptr<BalanceSimConfig> config = std::make_shared<BalanceSimConfig>();
};

TEST_F(BalanceToolsTest, TheRunnerWarmsUpThenSimulatesAndWritesOneReport)
{
    config->warmupSeconds = 0.2f;
    config->simulationDurationSeconds = 0.5f;
    config->simSpeed = 60;
    BalanceSimRunner& runner = StartSimulator();
    EXPECT_TRUE(ToolsShow("t = 00:00 (warmup)"));
    EXPECT_FALSE(runner.IsRunning());

    RunFor(0.2f);
    EXPECT_TRUE(runner.IsRunning());
    // A pause does not stop the simulated world: 0.5 s at 60 times the speed adds about 30 s. It
    // does hold back the end of the run, so no report exists yet.
    Time::SetPaused(true);
    RunFor(0.5f);
    EXPECT_GT(runner.World()->time, 30);
    EXPECT_FALSE(exists(ReportFolder()));

    Time::SetPaused(false);
    RunFor(1.5f);
    // Iterating a folder that does not exist throws, so this line also fails the test when nothing
    // was written.
    const std::vector<std::filesystem::path> reports(std::filesystem::directory_iterator(ReportFolder()), {});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].filename().string(), testing::MatchesRegex("balance_sim_report_[0-9]{8}_[0-9]{6}\\.txt"));
    // The line break pins the count to exactly 1, as "Kills: 1" alone would also match 10 or 12.
    EXPECT_THAT(*Files::Read(reports[0]), testing::HasSubstr("Kills: 1\n"));
    EXPECT_FALSE(runner.IsRunning());

    // The live game has not noticed any of it.
    EXPECT_EQ(Enemies().size(), 1u);
    EXPECT_LT(Player().GroundDistanceTo({}), 0.1f);
}

TEST_F(BalanceToolsTest, AReportThatCannotBeWrittenIsLoggedOnceAndTheWorldGoesOn)
{
    config->warmupSeconds = 0;
    config->simulationDurationSeconds = 0.1f;
    BalanceSimRunner& runner = StartSimulator();
    // With a plain file where the folder should be, the report has nowhere to go.
    Files::Replace(ReportFolder(), "a file in the folder's place");
    ExpectError("[BalanceSimRunner] Failed to write the report");
    int errors = 0;
    Log::OnMessage().Subscribe(scope,
                               [&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });

    RunFor(0.5f);
    // The run ends after 0.1 s and the frames go on to 0.5 s, so a write that was tried again on
    // each frame would be counted many times.
    EXPECT_EQ(errors, 1);
    EXPECT_GE(runner.World()->time, 0.5f * config->simSpeed);
}

TEST_F(BalanceToolsTest, RatesNeedThirtySimulatedSeconds)
{
    BalanceSimRunner& runner = StartSimulator();
    BalanceSimWorld& world = *runner.World();
    // The totals are written straight into the world, and no frame is stepped before the last
    // check, so the simulation cannot change them in between.
    world.gold = 15;
    world.trainingExp = {.Hands = 400, .HP = 4};
    world.time = 29.9f;
    // Below 30 s the two getters differ: gold reports 0, while a stat falls back to the shop's
    // table.
    EXPECT_EQ(runner.GetGoldPerMinute(), 0);
    EXPECT_EQ(runner.GetStatRpmValue("Hands"), Balance::ShopBalance::GetStatRpmFallback("Hands"));

    world.time = 30;
    // 15 gold in half a minute is 30 per minute. Asking through the service also proves that the
    // runner registered itself.
    EXPECT_EQ(Service<Ads::IIncomeSimulator>::Require().GetGoldPerMinute(), 30);
    EXPECT_EQ(runner.GetHpExpPerMinute(), 8);
    EXPECT_EQ(runner.GetStatRpmValue("Hands"), 800);
    // Spin earned nothing, so even after 30 s it takes the fallback and not a rate of 0.
    EXPECT_EQ(runner.GetStatRpmValue("Spin"), Balance::ShopBalance::GetStatRpmFallback("Spin"));
}

TEST_F(BalanceToolsTest, ARunnerWithoutAConfigurationWarnsAndSimulatesWithTheDefaults)
{
    LaunchLevel();
    const auto& runner = SceneObject::Create("Simulator").Add<BalanceSimRunner>();
    RunFor(1.5f);
    EXPECT_TRUE(WasLogged("[BalanceSimRunner] No config assigned."));
    EXPECT_GT(runner.World()->time, 0);
}

TEST_F(BalanceToolsTest, TheViewsFollowTheWorldAndTheirSwitches)
{
    const BalanceSimRunner& runner = StartSimulator();
    const auto cubeCount = [&] { return runner.Object().Children().size(); };
    EXPECT_LT(PlaceOf("GYM").Center().x, PlaceOf("box_spawner_1").Center().x);
    EXPECT_EQ(cubeCount(), 4u) << "the player, the enemy, the spawner and the station";

    // Removing the enemy from the model must also remove its cube, which leaves the player, the
    // spawner and the station.
    runner.World()->enemies.clear();
    runner.World()->player.pos = {3, 0, 4};
    Step(2);
    EXPECT_EQ(cubeCount(), 3u);
    // The cube stands half a unit above the simulated position, whose height is 0.
    EXPECT_EQ(runner.Object().FindChild("SimPlayerCube")->Position(), Vec3(3, 0.5f, 4));

    // The components hold this same config object, so the switches work on a running simulator
    // without a restart.
    config->showOverlay = config->showWorldGhostCubes = false;
    EXPECT_FALSE(ToolsShow("Balance Simulator"));
    EXPECT_EQ(cubeCount(), 0u);
}

TEST_F(BalanceToolsTest, TheAutoplayerTrainsDrinksAndFightsForReal)
{
    *config = Content::ReadBalanceSimConfig(Assets::Load("balance/simulator.json"));
    // The mode and the overlay switch must be set after the file is read, because that assignment
    // overwrites the whole config.
    config->mode = BalanceSimConfig::SimulationMode::LiveGameplay;
    config->showOverlay = false;
    StartSimulator();
    // With 1 health left the autoplayer has to drink, which is why a potion charge is gone further
    // down.
    Player().SetHp(1);

    ASSERT_TRUE(RunUntil([] { return Player().Energy() < 25; }));
    EXPECT_GT(Player().stats.hands.Exp() + Player().stats.hp.Exp(), 0);
    EXPECT_EQ(Player().healthPotion->Charges(), 2);
    EXPECT_TRUE(RunUntil([] { return TheSpawner().WasPermanentlyCleared(); }, 20));
}

TEST_F(BalanceToolsTest, AMisspeltSettingIsRefused)
{
    const auto read = [](const char* json) { return Content::ReadBalanceSimConfig(Asset(json)); };
    const BalanceSimConfig settings = read(R"({"simSpeed": 2, "enableTraining": false, "activeTempoVariantIndex": 0,
        "tempoVariants": [{"name": "rich", "gold": 3}]})");
    // Index 0 selects the first variant of the list, so Tempo() returns "rich" with its gold
    // factor of 3.
    EXPECT_EQ(settings.simSpeed, 2);
    EXPECT_FALSE(settings.enableTraining);
    EXPECT_EQ(settings.Tempo().goldRewardMultiplier, 3);
    // An unknown key throws, so a typing error cannot leave a default in force unnoticed.
    EXPECT_THROW(read(R"({"simSped": 2})"), AssetError);
}

TEST_F(BalanceToolsTest, TheBalanceSceneSimulatesTheTown)
{
    Launch("balance");
    EXPECT_TRUE(ToolsShow("boss_spawner_1"));
    BalanceSimWorld& world = *Scenes::FindFirst<BalanceSimRunner>()->World();
    EXPECT_EQ(world.trainingStations.size(), 4u);
    // Stepping the world by hand covers two simulated minutes without waiting for frames.
    while (world.time < 120)
        world.Step(0.1f);
    EXPECT_GT(world.gold, 0);
    EXPECT_FALSE(world.spawnerClearTimes.Entries().empty());
}

TEST_F(BalanceToolsTest, TheAutoplayerFindsItsWayRoundTheTownsHouses)
{
    Launch("balance");
    config->mode = BalanceSimConfig::SimulationMode::LiveGameplay;
    config->enableTraining = false;
    // This replaces the config that the scene gave its autoplayer.
    Scenes::FindFirst<BalanceSimAutoplayer>()->SetConfig(config);
    Scenes::FindFirst<BalanceSimOverlay>()->SetEnabled(false);
    EXPECT_TRUE(RunUntil([] { return Player().wallet->Get("GOLD") > 0; }, 30));
}

TEST_F(BalanceToolsTest, TheDevSceneHasTheCalculatorButNoSimulator)
{
    Launch("dev");
    Console().Run("Analyze Balance");
    EXPECT_TRUE(WasLogged("[Balance] 4. Neon Mile: "));
    EXPECT_EQ(Service<Ads::IIncomeSimulator>::Get(), nullptr);

    // The calculator skips a spawner key that it cannot find, so a wrong key in the locations file
    // would only lower its figures. Looking each one up in the loaded town makes the mismatch
    // visible.
    for (const auto& location : Content::ReadBalanceLocations(Assets::Load("balance/locations.json")))
        for (const std::string& key : location.AllMandatorySpawnerKeys())
            EXPECT_TRUE(SpawnersCache::Instance().Get(key)) << key << " is not in the town";
}

} // namespace
} // namespace Vardello::BalanceSimulator
