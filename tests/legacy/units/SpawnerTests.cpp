/*
 * Drives a camp through spawning, deaths, refill and restart, and checks the living enemies
 * together with what the camp has saved. Most tests build a camp with MakeCamp and let RunFor pass
 * the staggered spawns before they take pointers from Enemies, since the list is empty until then.
 * Deaths are mostly reported by hand through Kill; one test uses real damage so that the units
 * tell the camp themselves. The saved counts and the refill moment are read back by key, so they
 * show what a later session would find.
 */
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Text.h"
#include "legacy/core/SavedVar.h"
#include "legacy/units/LegacyCampTest.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/states/WaitHitState.h"

#include <numbers>

namespace Content::Scripts::DataModels::Testing {
namespace {

using Spawners::Spawner;
using Spawners::SpawnerCamp;
using Spawners::SpawnerResetTypes;
using States::UnitStates;
using Units::Enemy;

class SpawnerTest : public LegacyCampTest {
protected:
    static int SavedCount(const std::string& unitKey, int configured)
    {
        // The configured amount is part of what the key is made from, so pass the same number that
        // MakeCamp was given. -1 is no possible count, which keeps a key without a value apart
        // from a camp whose enemies are all dead.
        return Utils::SavedInt(SpawnerCamp::AmountKey("camp", unitKey, configured), -1, false).Value();
    }
    static std::int64_t SavedRefresh() { return Utils::SavedLong(SpawnerCamp::RefreshKey("camp"), 0, false).Value(); }
    /// Kills the enemy as the death state tells its camp.
    static void Kill(Spawner& camp, Enemy& enemy)
    {
        // The flag goes first, so the character is already dead when the camp is told. No damage
        // is dealt here, so the enemy's health keeps its value.
        enemy.Character().SetDead(true);
        camp.RemoveEnemy(&enemy);
    }
};

TEST_F(SpawnerTest, AFreshCampSpawnsItsEnemiesStaggeredThroughTheSystemOnTheGroundOfItsRing)
{
    Spawner& camp = MakeCamp({{"punks_girl", 2}, {"police_fatman", 1}}, {5, 0, 5});
    Step();
    EXPECT_EQ(camp.AliveEnemiesCount(), 0);
    RunFor(0.2f);
    EXPECT_EQ(camp.AliveEnemiesCount(), 1) << "the first falls due 0.2 s after the start";
    // About 0.6 s have now passed since the start, so the other two enemies must have followed
    // within 0.4 s of the first.
    RunFor(0.4f);
    ASSERT_EQ(camp.AliveEnemiesCount(), 3);
    EXPECT_EQ(camp.CalculateMaxEnemies(), 3);

    const std::vector<Enemy*> enemies = Enemies(camp);
    // The indexes rely on the order of the configuration: the two punks take 0 and 1, the
    // policeman takes 2.
    EXPECT_EQ(enemies[0]->Model()->Key(), "punks_girl");
    EXPECT_EQ(enemies[2]->Model()->Key(), "police_fatman");
    for (const Enemy* enemy : enemies) {
        EXPECT_EQ(enemy->Spawner, &camp);
        EXPECT_EQ(enemy->Object().Parent(), &camp.UnitsRoot());
        EXPECT_NEAR(enemy->Position().y, 0, 0.2f) << "put on the ground";
        // Measured on the ground plane only. Vec2(5) fills both parts, which matches the camp's x
        // = 5 and z = 5. The ring runs from 1 to 4, with 0.1 to spare because these are positions
        // of live units and not bare points.
        const float distance = glm::distance(Engine::Vec2(enemy->Position().x, enemy->Position().z), Engine::Vec2(5));
        EXPECT_GE(distance, 1 - 0.1f);
        EXPECT_LE(distance, 4 + 0.1f);
        EXPECT_TRUE(camp.IsUnitInsideSpawner(*enemy, false));
    }
    Units::Unit* spawned = Utils::Service<Systems::UnitsSpawnSystem>::Get()->SpawnUnit("punks_girl", camp);
    ASSERT_TRUE(spawned);
    // No frame runs between the call and this check, so the unit is still in the state it was
    // handed out in.
    EXPECT_TRUE(spawned->StateIs(UnitStates::Spawn()));
    EXPECT_EQ(camp.AliveEnemiesCount(), 3) << "the system alone does not count it";
    EXPECT_FALSE(camp.AnyFromSpawnerTriggered());
    // One enemy in combat is enough to make the whole camp count as triggered.
    Force(*enemies[1], UnitStates::CombatEnemy());
    EXPECT_TRUE(camp.AnyFromSpawnerTriggered());
}

TEST_F(SpawnerTest, TheSystemGivesBackOnlyTheUnitsThatAPoolHandedOut)
{
    Spawner& camp = MakeCamp({{"punks_girl", 1}});
    RunFor(1);
    ASSERT_EQ(camp.AliveEnemiesCount(), 1);
    Enemy& pooled = *Enemies(camp)[0];
    auto& system = *Utils::Service<Systems::UnitsSpawnSystem>::Get();
    Engine::ObjectPool::Pool& pool = Engine::ObjectPool::PoolOf(pooled.Model()->Prefab());
    // Taken as a baseline, so the test does not depend on how many idle instances the pool already
    // holds.
    const int idle = pool.IdleCount();

    system.ReleaseUnit(pooled);
    EXPECT_FALSE(pooled.Object().IsActiveSelf());
    EXPECT_EQ(pool.IdleCount(), idle + 1);

    // Announced before the call that logs it. A unit kept twice could later be handed out as two
    // enemies at once, so the second release must leave the idle count alone.
    ExpectError("is already back in its pool");
    system.ReleaseUnit(pooled);
    EXPECT_EQ(pool.IdleCount(), idle + 1) << "kept once, not twice";

    // An enemy of the same kind that was placed rather than spawned is no pool's to take.
    auto& placed = pooled.Model()->Prefab().Instantiate({3, 0, 3}, Engine::Quat(1, 0, 0, 0));
    Enemy& stranger = *placed.Find<Enemy>();
    // The stranger shares the pooled unit's model, so its kind gives nothing away and only its
    // origin differs. shared_from_this joins the ownership that the model already has instead of
    // starting a second count for the same object.
    stranger.Setup(std::static_pointer_cast<UnitModel>(pooled.Model()->shared_from_this()), nullptr);
    ExpectError("was not spawned from a pool");
    system.ReleaseUnit(stranger);
    // A refused unit is left as it was: still active, and not moved under the pool's object.
    EXPECT_TRUE(placed.IsActiveSelf());
    EXPECT_EQ(pool.IdleCount(), idle + 1);
    EXPECT_NE(placed.Parent(), &pool.Object());
}

TEST_F(SpawnerTest, AUnitOutWhenThePoolsAreDisposedGoesBackToANewPoolOfItsKind)
{
    Spawner& camp = MakeCamp({{"punks_girl", 1}});
    RunFor(1);
    ASSERT_EQ(camp.AliveEnemiesCount(), 1);
    Enemy& enemy = *Enemies(camp)[0];
    // The enemy is out at this moment and is used again below, so disposing of the pools must not
    // destroy units that are still in play.
    Engine::ObjectPool::DisposeAll();

    Utils::Service<Systems::UnitsSpawnSystem>::Get()->ReleaseUnit(enemy);
    EXPECT_FALSE(enemy.Object().IsActiveSelf());
    // PoolOf is asked only after the disposal, so it names the pool that now serves this prefab.
    // The unit has to hang under that one.
    EXPECT_EQ(enemy.Object().Parent(), &Engine::ObjectPool::PoolOf(enemy.Model()->Prefab()).Object());
}

TEST_F(SpawnerTest, TheLastDeathStartsTheRefillWhichComesBackFullAndHealsTheLiving)
{
    Spawner& camp = MakeCamp({{"punks_girl", 3}});
    auto& text = Engine::SceneObject::Create("Timer").Add<Engine::Text>();
    camp.timerText = &text;
    RunFor(1);
    std::vector<Enemy*> enemies = Enemies(camp);
    ASSERT_EQ(enemies.size(), 3u);
    Kill(camp, *enemies[0]);
    Kill(camp, *enemies[1]);
    // No reset type is passed to MakeCamp here. With the default one the refill waits for the last
    // enemy, unlike AfterFirstDie in the tests below.
    EXPECT_FALSE(camp.Camp().RefreshPending()) << "two of three dead";
    EXPECT_EQ(SavedCount("punks_girl", 3), 1) << "counts are saved with every death";

    ExpectError("Attempt to remove null enemy");
    camp.RemoveEnemy(nullptr);
    Kill(camp, *enemies[0]);
    EXPECT_EQ(camp.AliveEnemiesCount(), 1) << "a second removal of one enemy changes nothing";

    enemies[2]->SetHealth(1);
    camp.ResetByCheat();
    Step();
    EXPECT_DOUBLE_EQ(enemies[2]->Health(), enemies[2]->MaxHealth()) << "a refill heals the living";
    // The saved count is already full while the two missing enemies may still be on their way; the
    // living are counted only after another half second.
    EXPECT_EQ(SavedCount("punks_girl", 3), 3) << "and saves the counts with the cleared moment";
    EXPECT_EQ(SavedRefresh(), SpawnerCamp::NoRefresh);
    RunFor(0.5f);
    EXPECT_EQ(camp.AliveEnemiesCount(), 3);

    // The camp is asked again because `enemies` still holds the first generation, two of which
    // have left the camp.
    for (Enemy* enemy : Enemies(camp))
        Kill(camp, *enemy);
    ASSERT_TRUE(camp.Camp().RefreshPending());
    Step();
    // One frame after the last death the label shows the full minute.
    EXPECT_EQ(text.GetText(), "01:00");
    EXPECT_EQ(SavedCount("punks_girl", 3), 0);
}

TEST_F(SpawnerTest, EnemiesKilledByBlowsLeaveTheCampAndItsRefillTakesThemFromThePoolAgain)
{
    Spawner& camp = MakeCamp({{"punks_girl", 2}});
    RunFor(1);
    const std::vector<Enemy*> enemies = Enemies(camp);
    ASSERT_EQ(enemies.size(), 2u);
    // Ten times the maximum health makes one blow deadly. Unlike Kill, this goes through the
    // unit's own damage handling, and the checks below run without a frame in between, so the camp
    // must have heard of both deaths by the time the calls return.
    for (Enemy* enemy : enemies)
        enemy->ApplyDamage(enemy->MaxHealth() * 10, 0, Units::Unit::AttackTypes::Unknown, nullptr, {}, true);
    EXPECT_EQ(camp.AliveEnemiesCount(), 0);
    EXPECT_TRUE(camp.Camp().RefreshPending());
    // The refill must wait for this. While the body is still active it is not back in the pool,
    // and the camp could not get the same instance again.
    ASSERT_TRUE(RunUntil([&] { return !enemies[0]->Object().IsActiveSelf(); })) << "the body goes back to the pool";

    camp.ResetByCheat();
    RunFor(1);
    const std::vector<Enemy*> again = Enemies(camp);
    ASSERT_EQ(again.size(), 2u);
    // Searched for rather than compared by index, as the pool may hand its instances out in
    // another order.
    EXPECT_TRUE(std::ranges::find(again, enemies[0]) != again.end()) << "the same instance, from the pool";
    // A reused instance died in its former life, so the dead flag and the health must both have
    // been put back.
    EXPECT_FALSE(again[0]->Character().IsDead());
    EXPECT_DOUBLE_EQ(again[0]->Health(), again[0]->MaxHealth());
}

TEST_F(SpawnerTest, AfterTheFirstDeathAFullCampStartsItsTimerOnce)
{
    Spawner& camp = MakeCamp({{"punks_girl", 3}}, {}, SpawnerResetTypes::AfterFirstDie);
    RunFor(1);
    std::vector<Enemy*> enemies = Enemies(camp);
    ASSERT_EQ(enemies.size(), 3u);
    Kill(camp, *enemies[0]);
    const std::int64_t moment = SavedRefresh();
    EXPECT_NE(moment, SpawnerCamp::NoRefresh);
    // Time has to pass here, or a timer wrongly started anew by the second death could save the
    // same moment and go unnoticed.
    RunFor(2);
    Kill(camp, *enemies[1]);
    EXPECT_EQ(SavedRefresh(), moment) << "the camp is no longer full";
}

TEST_F(SpawnerTest, ACampComesBackAfterARestartWithTheEnemiesThatLivedAndItsRefillMoment)
{
    Spawner& camp = MakeCamp({{"punks_girl", 3}}, {}, SpawnerResetTypes::AfterFirstDie);
    RunFor(1);
    std::vector<Enemy*> enemies = Enemies(camp);
    ASSERT_EQ(enemies.size(), 3u);
    Kill(camp, *enemies[0]);
    Kill(camp, *enemies[1]);
    const std::int64_t moment = SavedRefresh();

    Restart();
    Build();
    // Built with the same unit key and amount as before, because the saved count is looked up by
    // both. Three configured less two dead leaves the one enemy expected below.
    Spawner& again = MakeCamp({{"punks_girl", 3}}, {}, SpawnerResetTypes::AfterFirstDie);
    RunFor(1);
    EXPECT_EQ(again.AliveEnemiesCount(), 1);
    EXPECT_EQ(SavedRefresh(), moment);
    EXPECT_GT(again.RemainingSecondsToRefresh(), 50);

    // A moment that passed while the game was closed refills the camp on its first frame.
    Utils::SavedLong(SpawnerCamp::RefreshKey("camp"), 0, true).SetValue(moment - 3600);
    Restart();
    Build();
    Spawner& refilled = MakeCamp({{"punks_girl", 3}}, {}, SpawnerResetTypes::AfterFirstDie);
    RunFor(1);
    // The saved count was still 1, so the due refill takes precedence over the number that lived.
    EXPECT_EQ(refilled.AliveEnemiesCount(), 3);
    EXPECT_FALSE(refilled.Camp().RefreshPending());
}

TEST_F(SpawnerTest, ThePlayerBelongsToTheCampWhoseFightAreaHeStandsIn)
{
    Spawner& camp = MakeCamp({{"punks_girl", 1}}, {5, 0, 5});
    Step(2);
    EXPECT_EQ(player->Spawner, nullptr);
    // This is 2 along x and 1 along z from the camp's centre, about 2.2 away and so inside. The
    // second warp, to x = 14, puts him 9 away and outside, and the camp must let go of him again.
    player->Character().Motion().Warp({7, 0, 6});
    Step();
    EXPECT_EQ(player->Spawner, &camp);
    EXPECT_TRUE(camp.IsUnitInsideSpawner(*player, true));
    player->Character().Motion().Warp({14, 0, 5});
    Step();
    EXPECT_EQ(player->Spawner, nullptr);
}

TEST_F(SpawnerTest, FreePointsLieInTheRingAndKeepClearOfTheLiving)
{
    // With the camp at the origin, the length of a point on the ground plane is its distance from
    // the centre.
    Spawner& camp = MakeCamp({{"punks_girl", 2}}, {0, 0, 0});
    RunFor(1);
    const std::vector<Enemy*> enemies = Enemies(camp);
    ASSERT_EQ(enemies.size(), 2u);
    // Repeated many times, because a single point could keep within the bounds by luck.
    for (int i = 0; i < 200; ++i) {
        // The first argument is the outer radius of the ring, the second comes back unchanged as
        // the point's height.
        const Engine::Vec3 point = camp.GetFreePoint(4, 1.5f);
        const float distance = glm::length(Engine::Vec2(point.x, point.z));
        EXPECT_GE(distance, 1 - 1e-4f);
        EXPECT_LE(distance, 4 + 1e-4f);
        EXPECT_EQ(point.y, 1.5f);
        // The wider radius of 6 leaves room for points that keep 2 away from both living enemies.
        const Engine::Vec3 clear = camp.GetFreePointAvoidingOthers(6, 0, 50);
        for (const Enemy* enemy : enemies)
            EXPECT_GE(glm::distance(clear, enemy->Position()), 2 - 1e-4f);
    }
}

TEST_F(SpawnerTest, AnUnknownKindThrowsAndNoGroundNearTheCampSpawnsNothing)
{
    Spawner& camp = MakeCamp({{"punks_girl", 1}}, {200, 0, 200});
    ExpectError("Unit is null");
    RunFor(1);
    EXPECT_TRUE(WasLogged("Cant find valid spawn point"));
    EXPECT_EQ(camp.AliveEnemiesCount(), 0);
    EXPECT_EQ(camp.Camp().CachedCount("punks_girl"), 1) << "the missing unit still counts";

    auto& system = *Utils::Service<Systems::UnitsSpawnSystem>::Get();
    EXPECT_THROW(
        {
            try {
                system.SpawnUnit("ninja", camp);
            } catch (const std::exception& error) {
                // EXPECT_THROW checks only the type, so the text is compared here. The exception
                // must then be thrown on, or the macro would report that nothing was thrown.
                EXPECT_STREQ(error.what(), "cant find unit model with key ninja");
                throw;
            }
        },
        std::exception);
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
