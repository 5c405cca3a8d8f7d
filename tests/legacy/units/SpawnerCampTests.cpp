/*
 * Checks the bookkeeping of an enemy camp: which units it queues and when, which death starts the
 * refill, and what is still known after a restart. Camps made here share one key, so a new object
 * with the same counts finds what the last one saved, and this stands in for restarting the
 * program. Deaths lower the saved counts, a refill restores them and queues the whole camp again.
 * Time is passed in by the tests, so nothing waits for a clock.
 */
#include "legacy/units/spawners/SpawnerCamp.h"
#include "support/EngineTest.h"

#include <string_view>

namespace Testing {
namespace {

using namespace Content::Scripts::Spawners;

class SpawnerCampTest : public EngineTest {
protected:
    static SpawnerUnits Units(std::initializer_list<std::pair<std::string, int>> pairs)
    {
        SpawnerUnits units;
        for (const auto& [key, count] : pairs)
            units[key] = count;
        return units;
    }
    /// The camp as a new start of the program finds it.
    static SpawnerCamp Camp(SpawnerResetTypes type = SpawnerResetTypes::AllDead, int punks = 2, int bosses = 1)
    {
        return SpawnerCamp("camp", Units({{"punk", punks}, {"boss", bosses}}), type, 90);
    }
    static std::vector<std::pair<std::string, float>> Drain(SpawnerCamp& camp)
    {
        std::vector<std::pair<std::string, float>> tasks;
        // A time of 1000 lies beyond all spawn times used in these tests, so the loop takes
        // whatever is queued and ends on the first empty answer.
        while (const auto task = camp.TakeDueTask(1000))
            tasks.emplace_back(task->UnitKey, task->SpawnTime);
        return tasks;
    }
};

TEST_F(SpawnerCampTest, AFreshCampQueuesItsConfiguredUnitsInOrderAndStaggered)
{
    SpawnerCamp camp = Camp();
    camp.QueueSavedEnemies(10);
    // Queued at 10 with steps of 0.2 s, the three units fall due at 10.2, 10.4 and 10.6, so
    // nothing is ready at 10.1.
    EXPECT_FALSE(camp.TakeDueTask(10.1f));
    const auto first = camp.TakeDueTask(10.25f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->UnitKey, "punk");
    EXPECT_FALSE(camp.TakeDueTask(10.25f)) << "the next falls due 0.2 s later";
    EXPECT_EQ(Drain(camp), (std::vector<std::pair<std::string, float>>{{"punk", 10.4f}, {"boss", 10.6f}}));
    EXPECT_EQ(camp.CalculateMaxEnemies(), 3);

    // A batch never reaches past 2 s.
    float delay = 0;
    // The delay is carried from call to call and grows by 0.2 s up to the limit: the ninth task is
    // due at 1.8 s, and the tenth to twelfth all at 2 s.
    for (int i = 0; i < 12; ++i)
        camp.CreateSpawnTask("punk", 0, delay);
    const auto batch = Drain(camp);
    ASSERT_EQ(batch.size(), 12u);
    EXPECT_NEAR(batch[8].second, 1.8f, 1e-5f);
    for (int i = 9; i < 12; ++i)
        EXPECT_EQ(batch[i].second, 2.f);
}

TEST_F(SpawnerCampTest, TheResetRuleDecidesWhichDeathStartsTheRefill)
{
    const struct {
        SpawnerResetTypes type;
        std::vector<bool> pendingAfterEachDeath;
    } cases[] = {
        {SpawnerResetTypes::AllDead, {false, false, true}},
        {SpawnerResetTypes::AfterFirstDie, {true, true, true}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        // The rows share one camp key, so a refill moment left by the row before is cleared first.
        Content::Scripts::Utils::SavedLong(SpawnerCamp::RefreshKey("camp"), 0, false).Reset();
        SpawnerCamp camp = Camp(each.type, 2, 1);
        const char* dying[] = {"punk", "boss", "punk"};
        for (int death = 0; death < 3; ++death) {
            // The second argument is how many enemies are still alive after this death: 2, then 1,
            // then 0.
            ASSERT_TRUE(camp.RemoveEnemy(dying[death], 2 - death));
            EXPECT_EQ(camp.RefreshPending(), each.pendingAfterEachDeath[death]) << "death " << death;
            if (death == 0 && camp.RefreshPending()) {
                EXPECT_NEAR(camp.RemainingSecondsToRefresh(), 90, 1);
            }
        }
        // A unit the camp was not configured with is refused.
        EXPECT_FALSE(camp.RemoveEnemy("ninja", 0));
        // Pending and due are different: the refill has been started, but its 90 s have not passed
        // until the cheat cuts them short.
        EXPECT_FALSE(camp.RefreshDue());
        camp.ResetByCheat();
        EXPECT_TRUE(camp.RefreshDue());
        camp.ResetSpawner(0);
        EXPECT_EQ(Drain(camp).size(), 3u);
        EXPECT_FALSE(camp.RefreshPending());
    }
}

TEST_F(SpawnerCampTest, CountsAndTheRefillMomentSurviveAKilledProcessTogether)
{
    {
        SpawnerCamp camp = Camp(SpawnerResetTypes::AllDead, 5, 0);
        // Three of the five die, leaving 4, 3 and then 2 alive, so the next camp object must queue
        // exactly 2.
        for (int alive = 4; alive >= 2; --alive)
            camp.RemoveEnemy("punk", alive);
        // The process is killed here: nothing syncs at quit.
    }
    {
        SpawnerCamp camp = Camp(SpawnerResetTypes::AllDead, 5, 0);
        camp.QueueSavedEnemies(0);
        EXPECT_EQ(Drain(camp).size(), 2u);
        camp.RemoveEnemy("punk", 1);
        camp.RemoveEnemy("punk", 0);
        EXPECT_TRUE(camp.RefreshPending());
        camp.ResetByCheat();
        ASSERT_TRUE(camp.RefreshDue());
        camp.ResetSpawner(0);
        EXPECT_EQ(Drain(camp).size(), 5u);
    }
    // Killed again after the refill: the next start must not find an empty camp with no refill coming.
    SpawnerCamp camp = Camp(SpawnerResetTypes::AllDead, 5, 0);
    EXPECT_FALSE(camp.RefreshPending());
    // The refill must have saved the full count as well as clearing its moment. With a count of 0
    // and no refill pending, the camp would stay empty for good.
    EXPECT_EQ(camp.CachedCount("punk"), 5);

    // A changed configured count starts afresh under its own key.
    SpawnerCamp changed = Camp(SpawnerResetTypes::AllDead, 4, 0);
    changed.RemoveEnemy("punk", 3);
    EXPECT_EQ(Camp(SpawnerResetTypes::AllDead, 4, 0).CachedCount("punk"), 3);
    // The camp of four has lost one, but the camp of five keeps its own count, so the two must not
    // share a saved value.
    EXPECT_EQ(Camp(SpawnerResetTypes::AllDead, 5, 0).CachedCount("punk"), 5);
}

TEST_F(SpawnerCampTest, TheTimerReadsMinutesAndSecondsUpTo99_59)
{
    const struct {
        float seconds;
        std::string_view text;
    } cases[] = {{0, "00:00"}, {65.7f, "01:05"}, {5999, "99:59"}, {6000, "99:59"}, {86400, "99:59"}, {-3, "00:00"}};
    for (const auto& each : cases) {
        SpawnerCamp::TimerText text{};
        SpawnerCamp::FormatTimer(each.seconds, text);
        // The text is compared over the buffer's full size, so the buffer has to hold exactly the
        // five characters, with no terminator.
        EXPECT_EQ(std::string_view(text.data(), text.size()), each.text) << each.seconds;
    }
}

} // namespace
} // namespace Testing
