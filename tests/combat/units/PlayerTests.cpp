/*
 * Launches an arena, acts on the player through input or direct calls, steps the simulated time
 * and then checks the player's state, with no real time spent waiting. Enemies come from the
 * fixture's Spawn, which by default gives them a tiny detection radius, so they leave the player
 * alone unless a test wants otherwise. Tests about saving write or reuse a save and launch again,
 * so the order of changing, stepping and relaunching matters in them. Several expected figures
 * rest on the fresh player's 100 health and 75 energy.
 */
#include "UnitsTest.h"

#include "combat/units/CombatListeners.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/input/Inputs.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/platform/Files.h"

namespace Vardello {
namespace {

using ::testing::ElementsAre;

using PlayerTest = UnitsTest;

constexpr const char* WithRespawnPoint = R"({"respawnPoint": {"position": [-20, 0, -20], "yaw": 90}})";

// Keeps just the outcome of the last call, so a test can ask at a given moment whether the screen
// is up.
struct DeathScreen final : Tracked, IDeathScreen {
    void ShowDeathScreen() override { isShown = true; }
    void HideDeathScreen() override { isShown = false; }

    bool isShown = false;
};

TEST_F(PlayerTest, WalksUpToAnEnemyBeatsItAndCollectsItsLoot)
{
    LaunchArena();
    // The enemy stands 12 units off in the very direction that stick up maps to, so pushing the
    // stick forward leads straight to it.
    auto& enemy = Spawn("enemy_punk", PlayerController::InputToWorldDirection({0, 1}) * 12.f,
                        R"({"hp": 25, "gold": [7, 7], "energy": [2, 2]})");

    Inputs::SetOnScreenStick({0, 1});
    ASSERT_TRUE(RunUntil([&] { return enemy.GroundDistanceTo(Player().Position()) < 4; }, 3));
    Inputs::SetOnScreenStick({});

    // Each pass is a separate press: down for one step, then up for 0.3 s. The limit of 40 ends
    // the loop if the blows never land.
    for (int press = 0; press < 40 && enemy.IsAlive(); ++press) {
        Inputs::Push(KeyEvent{Key::Space, true});
        Step();
        Inputs::Push(KeyEvent{Key::Space, false});
        RunFor(0.3f);
    }
    ASSERT_FALSE(enemy.IsAlive());

    Player().WarpTo(enemy.Object().Position());
    // A fresh player has 75 energy, so the enemy's 2 make 77. The fixed ranges [7, 7] and [2, 2]
    // take chance out of the loot.
    EXPECT_TRUE(RunUntil([] { return Player().wallet->Get("GOLD") == 7 && Player().Energy() == 77; }));
}

TEST_F(PlayerTest, TheStickIsAnalogueAndSpeedGrowsWithItsStat)
{
    LaunchArena();
    // Measures the straight line between start and end over 60 steps, so it holds only while the
    // player doesn't turn on the way.
    const auto metresInASecond = [&](float deflection) {
        const Vec3 start = Player().Position();
        Inputs::SetOnScreenStick({deflection, 0});
        Step(60);
        return Distance(start, Player().Position());
    };
    EXPECT_NEAR(metresInASecond(0.5f), 3, 0.1f);
    Player().stats.moveSpeed.SetExp(100);
    EXPECT_NEAR(metresInASecond(-1), 10.19f, 0.2f);
    Player().LockMovement("test");
    EXPECT_EQ(metresInASecond(1), 0);
}

TEST_F(PlayerTest, TargetsTheNearestEnemyInSightAndCratesOnlyFromNearby)
{
    // The wall at z = 2 hides the enemy at z = 6, which would otherwise be the nearest. The
    // enemies at 8 and -8 are equally far, and the one spawned first wins the tie.
    LaunchArena([](SceneObject& level) { level.AddChild("Wall", {0, 0, 2}).Add<NavObstacle>(Vec3(3, 4, 0.5f)); });
    Spawn("enemy_punk", {0, 0, 6});
    Spawn("crate", {0, 0, -5});
    auto& first = Spawn("enemy_punk", {8, 0, 0});
    Spawn("enemy_punk", {-8, 0, 0});
    EXPECT_EQ(Player().FindClosestEnemy(15), &first);
    // Within 7 there is only the hidden enemy and the crate 5 away, which is too far for a crate.
    EXPECT_EQ(Player().FindClosestEnemy(7), nullptr);

    auto& hiddenCrate = Spawn("crate", {0, 0, 4});
    // At 4 units a crate is chosen even behind the wall, and ahead of the enemies in plain sight.
    EXPECT_EQ(Player().FindClosestEnemy(15), &hiddenCrate);
}

TEST_F(PlayerTest, DeathHealsTheEnemiesAndRevivesAtTheRespawnPoint)
{
    LaunchWith(WithRespawnPoint);
    DeathScreen screen;
    Service<IDeathScreen>::Set(&screen);
    auto& enemy = Spawn("enemy_punk", {0, 0, 20});
    enemy.SetHp(1);

    Kill(Player());
    // Checked before any step runs: the healing to the full 1000 happens within the killing blow
    // itself.
    EXPECT_EQ(enemy.Hp(), 1000);
    RunFor(0.35f);
    EXPECT_TRUE(screen.isShown);

    RunFor(0.1f);
    EXPECT_FALSE(screen.isShown);
    EXPECT_EQ(Player().Hp(), 100);
    EXPECT_LT(Player().GroundDistanceTo({-20, 0, -20}), 0.1f);
    EXPECT_NEAR(Yaw(Player().Rotation()), 90, 0.1f);

    RunFor(1.1f);
    // About 1.55 s after death the player is already revived but still locked and untargetable;
    // both end by 1.75 s.
    EXPECT_TRUE(Player().IsMovementBlocked() && Player().IsUntargetable());
    RunFor(0.2f);
    EXPECT_FALSE(Player().IsMovementBlocked() || Player().IsUntargetable() || Player().CurrentState());
    EXPECT_EQ(UnitCache::Instance().Get(Player().Object().InstanceId()), &Player());
    EXPECT_NE(Player().WalkingAgent(), nullptr);
}

TEST_F(PlayerTest, ARestartKeepsPlaceHealthEnergyAndStats)
{
    LaunchWith(WithRespawnPoint);
    EXPECT_EQ(Player().stats.critChance.Exp(), 16);
    Player().stats.critChance.SetExp(0);
    // The 50 raises maximum health from 100 to 150, which has to come before the 130 set next.
    Player().AddStatsExp(0, 0, 0, -3, 50);
    Player().SetHp(130);
    Player().SpendEnergy(5);
    Player().ChangePosition({3, 0, 4}, "test");
    Step();

    Relaunch();
    EXPECT_EQ(Player().hpMax.Value(), 150);
    EXPECT_EQ(Player().Hp(), 130);
    EXPECT_EQ(Player().Energy(), 70);
    EXPECT_LT(Player().GroundDistanceTo({3, 0, 4}), 0.1f);
    EXPECT_EQ(Player().stats.critChance.Exp(), 0) << "the starter experience is given once";

    // Quitting straight after death, before the revival has run, must still bring the player back
    // at full health and at the respawn point.
    Kill(Player());
    Relaunch();
    EXPECT_EQ(Player().Hp(), 150);
    EXPECT_LT(Player().GroundDistanceTo({-20, 0, -20}), 0.1f);
}

TEST_F(PlayerTest, ADamagedSaveStillGivesAPlayableFighter)
{
    for (const char* value : {"1e308", "-1e308", "1e30", "-7", R"("NaN")", R"("text")", "[]", "null"}) {
        SCOPED_TRACE(value);
        // The same bad value goes into every field. Some are numbers too large for a float, some
        // have the wrong type, and -7 is an ordinary number that is out of range for health. The z
        // of 500 makes the position unusable even when x is readable, so the player must start at
        // the origin.
        WriteSave(
            fmt::format(R"({{"player.hp": {0}, "player.energy": {0}, "PlayerStat.HP": {0}, "PlayerStat.Hands": {0},
                                  "PlayerStat.MoveSpeed": {0}, "player.currentMapZone": {0},
                                  "player.position": {{"x": {0}, "y": 0, "z": 500}}}})",
                        value));
        LaunchArena();
        EXPECT_TRUE(Player().IsAlive());
        EXPECT_LE(Player().Hp(), Player().hpMax.Value());
        EXPECT_LT(Player().GroundDistanceTo({}), 0.1f);
        for (const float figure : {Player().Energy(), Player().MoveSpeed(), Player().CalculatePower()})
            EXPECT_TRUE(std::isfinite(figure) && figure >= 0) << figure;
    }
}

TEST_F(PlayerTest, EnergyKeepsToItsCapUnlessAllowedAndReportsRealChanges)
{
    LaunchArena();
    std::vector<float> changes;
    Player().OnEnergyChanged.Subscribe(scope, [&](float value) { changes.push_back(value); });

    Player().SetEnergy(500);
    Player().AddEnergy(1);
    Player().SetEnergy(500, true);
    Player().AddEnergy(0);
    Player().SetEnergy(-5);
    EXPECT_FALSE(Player().SpendEnergy(1));
    // 500 is capped to 100, and adding 1 at the cap reports nothing. With the cap lifted 500 is
    // reported, adding 0 neither reports nor pulls it back, and -5 becomes 0. The refused spending
    // is silent too.
    EXPECT_THAT(changes, ElementsAre(100, 500, 0));
}

TEST_F(PlayerTest, PowerWeighsTheTechniquesOfTheEquippedCombos)
{
    LaunchArena();
    Combat::RuntimeCombo& basic = *Player().combos.ComboInSlot(0);
    Player().AddStatsExp(10, 10, 10, 10, 1024);
    // With all techniques alike their shares add up to one whole; 1024^0.3 is 8.
    EXPECT_NEAR(Player().CalculatePower(), 11 * std::pow(basic.GetBaseDamage() + 10, 0.7f) * 8, 0.5f);
    EXPECT_TRUE(Player().HasUnlockedComboForStat("Hands"));
    EXPECT_FALSE(Player().HasUnlockedComboForStat("HP"));
}

TEST_F(PlayerTest, ThePositionLogKeepsOnlyTheLatestMoves)
{
    LaunchArena();
    for (std::size_t i = 0; i < PositionLog::Capacity + 10; ++i)
        Player().ChangePosition({}, "idle");
    Player().ChangePosition({1, 0, 0}, "a \"last\", step");
    EXPECT_EQ(Player().PositionLogs().Entries().size(), PositionLog::Capacity);

    Player().ExportPositionLogsCSV();
    // Looking only past the first 4000 characters shows that the newest entry is near the end. A
    // missing or shorter export also fails here, because substr throws. Quotes inside the reason
    // are doubled, as CSV needs, and its comma stays inside the quoted field.
    EXPECT_THAT(Files::Read(options.dataFolder / "Vardello/Logs/player_pos_logs.csv").value_or("").substr(4000),
                ::testing::HasSubstr(R"("a ""last"", step" | Time = )"));
}

} // namespace
} // namespace Vardello
