/*
 * Tests crates placed as enemies, crates placed as scenery, and the hold-zone node across death
 * and revival. The crate tests launch a level from JSON, let the player's basic combo do the
 * breaking, then look at the scene, navigation mesh, wallet and spawner for what is left.
 */
#include "UnitsTest.h"

#include "combat/units/CratePieceDebris.h"
#include "combat/units/DestructibleCrate.h"
#include "combat/units/ZoneHoldNodeUnit.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"

namespace Vardello {
namespace {

class CrateTest : public UnitsTest {
protected:
    void PlayBasicCombo()
    {
        Player().comboExecutor->StartCombo(Player().combos.Get(ComboNames::BASIC));
        // A fatal assertion leaves just this helper, so the calling test carries on after a
        // timeout.
        ASSERT_TRUE(RunUntil([] { return !Player().IsPlayingCombo(); }));
    }
};

TEST_F(CrateTest, BlocksTheWayAndIgnoresEveryKnock)
{
    LaunchWith(R"({"crates": [{"key": "crate_spawner_z1_1", "position": [0, 0, 3]}]})");
    EnemyController& crate = *Enemies().at(0);
    crate.ApplyKnockback({}, 3, 0.1f);
    crate.ApplyKnockdown({.duration = 3, .knockbackDuration = 0.1f, .knockbackForce = 3});
    // Both pushes last 0.1 s, so any movement they caused would be complete by now.
    RunFor(0.3f);

    EXPECT_EQ(Player().FindClosestEnemy(15), &crate);
    EXPECT_LT(crate.GroundDistanceTo({0, 0, 3}), 0.05f);
    // The ray from z 0 to z 6 has to hit the crate at z 3; once a crate has burst, the next test
    // expects the same way to be clear.
    EXPECT_TRUE(NavMesh::Raycast({}, {0, 0, 6}));
}

TEST_F(CrateTest, BurstsIntoLootAndDebrisAndLeavesNothingBehind)
{
    LaunchWith(R"({"crates": [{"key": "crate_spawner_z1_1", "position": [0, 0, 3], "respawn": 6,
                               "params": {"hp": 1, "gold": [9, 9]}}]})");
    // A Ref turns false when its object is destroyed, where a plain reference would dangle.
    const Ref<EnemyController> crate = Enemies().at(0);
    PlayBasicCombo();
    EXPECT_FALSE(crate);
    EXPECT_EQ(TheSpawner().AliveCount(), 0);
    EXPECT_EQ(Scenes::FindAll<CratePieceDebris>().size(), 5u);
    EXPECT_FALSE(NavMesh::Raycast(Player().Position(), {0, 0, 6}));

    RunFor(3.1f);
    EXPECT_TRUE(Scenes::FindAll<CratePieceDebris>().empty());
    EXPECT_EQ(Scenes::FindByName("Splinters"), nullptr) << "the effect is back in its pool";
    EXPECT_EQ(Player().wallet->Get("GOLD"), 9);
    // The crate returns 6 s after it breaks; the 3.1 s already run plus up to 4 s here cover that.
    EXPECT_TRUE(RunUntil([] { return Enemies().size() == 1; }, 4));
}

TEST_F(CrateTest, SceneryBreaksOnlyWithinReachOfAStrike)
{
    LaunchWith(R"({"sceneryCrates": [{"position": [2, 0, 0], "hp": 1}, {"position": [20, 0, 0], "hp": 1}]})");
    PlayBasicCombo();
    const auto left = Scenes::FindAll<DestructibleCrate>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->Object().Position().x, 20);
}

TEST_F(CrateTest, ARevivedNodeLosesItsOwnLocksButNotItsZones)
{
    LaunchArena();
    auto& node = Instantiate("quest_step_hold_zone_node", {0, 0, 5}).Get<Units::ZoneHoldNodeUnit>();
    node.hpMax.AddModifier(Stats::StatType::Base, 60.0, "Link");
    Step();
    node.Revive();
    EXPECT_EQ(node.CurrentState(), nullptr);

    node.MakeUntargetable();
    for (int death = 0; death < 2; ++death) {
        Kill(node);
        EXPECT_EQ(UnitCache::Instance().Get(node.Object().InstanceId()), nullptr);
        node.Revive();
        RunFor(0.5f);
    }
    // One lock is the zone's, from MakeUntargetable, and the other is the node's own, which
    // outlasts the 0.5 s since the revival. Two deaths must not leave two of those. The next 0.6 s
    // let it expire, so that releasing the zone's lock makes the node targetable.
    EXPECT_EQ(node.CountUntargetableLocks(), 2);
    RunFor(0.6f);
    node.MakeTargetable();
    EXPECT_TRUE(node.CanBeTargeted());
    EXPECT_EQ(node.Hp(), 60);
    EXPECT_EQ(UnitCache::Instance().Get(node.Object().InstanceId()), &node);
}

} // namespace
} // namespace Vardello
