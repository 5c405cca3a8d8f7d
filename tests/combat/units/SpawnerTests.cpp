/*
 * Launches an arena with one spawner described in JSON, then follows its group through kills,
 * waiting and restarts. The spawner's count, next spawn time and cooldown are kept in the save
 * under its key, so tests either relaunch to reuse them or write them beforehand. Counts are often
 * checked twice, once by the spawner's own figure and once by the enemies present, because the two
 * must agree.
 */
#include "UnitsTest.h"

#include "economy/loot/LootKinds.h"
#include "engine/core/Geometry.h"
#include "foundation/services/TimeService.h"
#include "world/map/MapZone.h"

namespace Vardello {
namespace {

class SpawnerTest : public UnitsTest {
protected:
    // Settings are spliced in after the radius, so they must be at least one JSON member and have
    // no outer braces. Doubled braces are literal ones for fmt.
    static std::string Level(std::string_view settings)
    {
        return fmt::format(R"({{"spawners": [{{"key": "box_spawner_1", "unit": "enemy_punk", "position": [0, 0, 30],
                               "radius": 5, {}}}]}})",
                           settings);
    }

    /// A moment so many seconds from now, as the save file holds it.
    static std::string SavedTime(double seconds)
    {
        return SaveConverter<GameTime>::Write(TimeService::Now().AddSeconds(seconds)).Dump();
    }

    void ClearGroup()
    {
        for (EnemyController* enemy : Enemies())
            Kill(*enemy);
        // The group isn't expected to count as empty right at the kills, so up to 2 s are allowed.
        // A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(RunUntil([] { return TheSpawner().IsEmpty(); }, 2));
    }
};

TEST_F(SpawnerTest, FillsOneByOneAndWaitsAWholeIntervalAfterALoss)
{
    LaunchWith(Level(R"("maxAlive": 3, "interval": 2)"));
    EXPECT_EQ(TheSpawner().AliveCount(), 1);
    // One enemy is there at launch and the next come about 2 and 4 s later, so 3.8 s show two and
    // 6.8 s show all three.
    RunFor(3.8f);
    EXPECT_EQ(TheSpawner().AliveCount(), 2);
    RunFor(3);
    EXPECT_EQ(Enemies().size(), 3u);

    Despawn(*Enemies().front());
    // The wait starts with the loss: still two enemies after 1.9 s, three after 2.1 s.
    RunFor(1.9f);
    EXPECT_EQ(TheSpawner().AliveCount(), 2);
    RunFor(0.2f);
    EXPECT_EQ(TheSpawner().AliveCount(), 3);

    Relaunch();
    EXPECT_EQ(Enemies().size(), 3u) << "the enemies that a quit destroys stay counted";
}

TEST_F(SpawnerTest, CatchesUpWithTheTimeThatTheGameWasClosed)
{
    // A negative dueIn is overdue time. At 150 s overdue with an interval of 100, one spawn was
    // due then and another 100 s later, so 2 become 4. At 1000 s the maximum of 5 stops it. A
    // saved surplus of 7 is kept, but two billion is cut to 5; a negative or unreadable count
    // starts from 0.
    const struct {
        const char* alive;
        double dueIn;
        float interval;
        std::size_t expected;
    } cases[] = {
        {"2", 500, 100, 2}, {"2", -150, 100, 4}, {"2", -1000, 100, 5},      {"7", -1000, 100, 7},
        {"2", -10, 0, 5},   {"-4", 500, 100, 0}, {"2000000000", 0, 100, 5}, {R"("many")", -50, 100, 1},
    };
    for (const auto& saved : cases) {
        SCOPED_TRACE(fmt::format("{} alive, due in {} s", saved.alive, saved.dueIn));
        WriteSaveWithoutCopy(
            fmt::format(R"({{"Spawner_box_spawner_1_Alive": {}, "Spawner_box_spawner_1_NextSpawn": {}}})", saved.alive,
                        SavedTime(saved.dueIn)));
        LaunchWith(Level(fmt::format(R"("maxAlive": 5, "interval": {})", saved.interval)));
        EXPECT_EQ(Enemies().size(), saved.expected);
        EXPECT_EQ(TheSpawner().AliveCount(), static_cast<int>(saved.expected));
    }
}

TEST_F(SpawnerTest, AClearedGroupReturnsAtOnceAfterACooldownThatSurvivesARestart)
{
    // The interval of 999 is too long to bring anyone back during the test, so a return can only
    // come from the cooldown.
    LaunchWith(Level(R"("maxAlive": 3, "interval": 999, "fillOnStart": true, "clearCooldown": 600)"));
    int emptied = 0;
    TheSpawner().OnBecameEmpty.Subscribe(scope, [&] { ++emptied; });
    ClearGroup();
    EXPECT_EQ(emptied, 1);

    Relaunch();
    EXPECT_TRUE(Enemies().empty());
    EXPECT_TRUE(TheSpawner().CheatSkipClearCooldown(TimeSpan::FromSeconds(450)));
    // 450 of the 600 seconds are skipped, which is 0.75; the tolerance leaves room for time
    // passing in the test.
    EXPECT_NEAR(TheSpawner().Progress(), 0.75f, 0.05f);

    EXPECT_TRUE(TheSpawner().CheatSkipClearCooldown(TimeSpan::FromHours(1)));
    Step();
    EXPECT_EQ(Enemies().size(), 3u);
    // With the cooldown over there is nothing left to skip, and the call says so.
    EXPECT_FALSE(TheSpawner().CheatSkipClearCooldown(TimeSpan::FromHours(1)));
}

TEST_F(SpawnerTest, ASavedCooldownCannotLastLongerThanOneCooldown)
{
    // The saved end lies a billion seconds ahead, yet the group returns after its own cooldown of
    // 1 s.
    WriteSave(fmt::format(R"({{"Spawner_box_spawner_1_CooldownEnd": {}}})", SavedTime(1e9)));
    LaunchWith(Level(R"("maxAlive": 2, "fillOnStart": true, "clearCooldown": 1)"));
    EXPECT_TRUE(Enemies().empty());
    RunFor(1.1f);
    EXPECT_EQ(Enemies().size(), 2u);
}

TEST_F(SpawnerTest, AOneTimeGroupStaysDead)
{
    // With an interval of 0 any refill would come at once, so five empty steps are enough to show
    // that none does.
    LaunchWith(Level(R"("maxAlive": 1, "interval": 0, "fillOnStart": true, "once": true)"));
    ClearGroup();
    Step(5);
    EXPECT_TRUE(Enemies().empty());
    Relaunch();
    EXPECT_TRUE(TheSpawner().WasPermanentlyCleared());
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(SpawnerTest, TheFirstKillRewardIsSpentOnlyByItsCarrier)
{
    // A carrier is known by the shards in its loot, which is rolled before it dies, so nobody has
    // to be killed to find it.
    const auto carriers = [] {
        auto enemies = Enemies();
        std::erase_if(enemies, [](Unit* enemy) { return !FindLoot<Loot::ShardsLoot>(enemy->PrerolledLoot()); });
        return enemies;
    };
    LaunchWith(Level(R"("maxAlive": 3, "fillOnStart": true, "params": {"firstKill": {"combo": "COMBO_BASIC2"}})"));
    ASSERT_EQ(carriers(), std::vector{Enemies().front()});

    // Killing an enemy without the reward must leave it in place for a carrier after the restart.
    Despawn(*Enemies().back());
    Relaunch();
    ASSERT_EQ(carriers().size(), 1u);

    Despawn(*carriers().front());
    Relaunch();
    EXPECT_TRUE(carriers().empty());
}

TEST_F(SpawnerTest, ARectangleGivesPointsAllOverItAndADevelopersSurplusSurvivesARestart)
{
    LaunchWith(Level(R"("size": [16, 2], "maxAlive": 8, "interval": 0)"));
    Step(8);
    TheSpawner().SpawnRandomOneToTen();
    const int alive = TheSpawner().AliveCount();
    EXPECT_GT(alive, 8);

    Relaunch();
    EXPECT_EQ(TheSpawner().AliveCount(), alive);
    // The box starts as a single point at the spawner and grows with every draw. A hundred draws
    // should span 15 to 16 by 1.8 to 2, nearly the whole rectangle of 16 by 2. The entry's radius
    // of 5 plays no part once a size is given.
    Bounds spread{TheSpawner().Position(), {}};
    for (int draw = 0; draw < 100; ++draw)
        spread.Encapsulate(TheSpawner().GetRandomPointInside());
    EXPECT_NEAR(spread.Size().x, 15.5f, 0.5f);
    EXPECT_NEAR(spread.Size().z, 1.9f, 0.1f);
}

TEST_F(SpawnerTest, WaitsForItsZoneToOpen)
{
    LaunchArena([](SceneObject& level) {
        Content::AddUnitObjects(level.AddChild("Zone2"), Asset(Level(R"("fillOnStart": true)")));
        level.AddChild("Gate").Add<Map::MapZone>().zoneKey = "zone2";
    });
    EXPECT_TRUE(Enemies().empty());
    // A spawner behind a closed zone has no enemies but must not pass for a cleared one.
    EXPECT_FALSE(TheSpawner().IsEmpty());

    Map::MapZonesCache::Instance().Get("zone2")->OpenZone();
    Step();
    EXPECT_EQ(Enemies().size(), 5u);
}

TEST_F(SpawnerTest, TheNewestSpawnerOfAKeyHoldsIt)
{
    LaunchWith(Level(R"("maxAlive": 0)"));
    SceneObject& older = TheSpawner().Object();
    Spawner& newer = SceneObject::Create("Newer").Add<Spawner>();
    newer.spawnerKey = "box_spawner_1";
    Step();
    // The older spawner goes last, so its removal must not take the entry that the newer one now
    // holds under the same key.
    older.DestroyNow();
    EXPECT_EQ(SpawnersCache::Instance().Get("box_spawner_1"), &newer);
}

TEST_F(SpawnerTest, AMistakeInALevelEntryIsRefused)
{
    // In turn: a key in the wrong case, zero health, a range whose minimum exceeds its maximum, an
    // unknown combo and an equip slot that isn't accepted.
    for (const char* settings : {R"("maxalive": 1)", R"("params": {"hp": 0})", R"("params": {"gold": [5, 1]})",
                                 R"("params": {"shards": {"combo": "COMBO_NOPE"}})",
                                 R"("params": {"firstKill": {"combo": "COMBO_BASIC2", "equipSlot": 5}})"})
        EXPECT_THROW(Content::AddUnitObjects(SceneObject::CreateInactive("Level"), Asset(Level(settings))), AssetError)
            << settings;
}

} // namespace
} // namespace Vardello
