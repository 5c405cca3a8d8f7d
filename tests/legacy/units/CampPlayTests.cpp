#include "engine/character/CharacterCombat.h"
#include "engine/render/ParticleSystem.h"
#include "legacy/core/SavedVar.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/Skill.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/units/LegacyCampTest.h"
#include "legacy/units/loot/Loot.h"
#include "legacy/units/spawners/SpawnerCamp.h"
#include "legacy/units/states/EnemyDeathState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/PlayerDeathState.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/KillCameraSlowdownSystem.h"
#include "legacy/units/systems/LootSpawnSystem.h"

#include <csignal>
#include <cstdint>
#include <sys/wait.h>
#include <unistd.h>

namespace Content::Scripts::DataModels::Testing {
namespace {

using Spawners::Spawner;
using Spawners::SpawnerCamp;
using States::UnitStates;
using Units::Enemy;

/// One camp of two punks beside the player, with the kill camera and the loot that the older scene has.
class CampPlayTest : public LegacyCampTest {
protected:
    CampPlayTest() : LegacyCampTest(true, PlayerSpot) { AddCampAndSystems(); }

    /// The scene after a start: the root, the player at the camp, the camp and its systems.
    void Rebuild()
    {
        Build(PlayerSpot);
        AddCampAndSystems();
    }

    void AddCampAndSystems()
    {
        killCamera = &Engine::SceneObject::Create("Kill Camera").Add<Systems::KillCameraSlowdownSystem>();
        auto& lootObject = Engine::SceneObject::CreateInactive("Loot System");
        lootObject.Add<Systems::Loot::LootSpawnSystem>().pickupTemplate =
            Engine::Template("Coin Pickup", [](Engine::SceneObject& root) {
                root.Add<Scripts::Loot::Loot>().glowFx1 = &root.AddChild("Glow").Add<Engine::ParticleSystem>();
            });
        lootObject.SetActive(true);
        camp = &MakeCamp({{"punks_girl", CampSize}});
        camp->dropKey = "camp_loot";
    }

    /// Runs until the camp has this many enemies, all of them out of their spawn.
    bool Spawned(std::size_t count)
    {
        return RunUntil([&] {
            const auto enemies = Enemies(*camp);
            return enemies.size() == count && std::ranges::none_of(enemies, [](const Enemy* enemy) {
                       return enemy->StateIs(UnitStates::Spawn());
                   });
        });
    }

    static std::int64_t SavedRefresh() { return Utils::SavedLong(SpawnerCamp::RefreshKey("camp"), 0, false).Value(); }
    double Coins() const { return Model<CurrenciesModel>().Coin().Amount(); }

    /// Kills each enemy of the camp as the player's combo does: the combo button's call, then the strike landing.
    /// Only the last one standing falls to the kill camera's one-hit kill; the others may evade a blow ("MISS"), and
    /// the player strikes again, as he would.
    void KillCampByCombos()
    {
        for (const auto& enemy : Enemies(*camp)) {
            const bool last = camp->AliveEnemiesCount() == 1;
            enemy->SetHealth(1);
            for (int blow = 0; blow < MostBlows && !enemy->StateIs(UnitStates::EnemyDeath()); ++blow) {
                ASSERT_TRUE(blow == 0 || !last) << "the last enemy's blow is a one-hit kill, which nobody evades";
                Strike(*enemy);
            }
            EXPECT_TRUE(enemy->StateIs(UnitStates::EnemyDeath()));
            if (!last) {
                EXPECT_EQ(killCamera->Phase(), Systems::KillCameraPhases::None) << "the camera waits for the last";
            }
            Step();
        }
    }

    /// One blow of the player's first combo at the enemy.
    void Strike(Enemy& enemy)
    {
        player->Character().Motion().Warp(enemy.Position() + Engine::Vec3(0.8f, 0, 0));
        player->Character().Combat().Targets().SetPrimary(&enemy.Object());
        Step();
        const auto combo = player->ComboOwner().Combos().front();
        combo->SetCooldownTimer(0);
        player->ComboOwner().TryManualAttack(combo);
        ASSERT_EQ(player->ComboOwner().LastUsedCombo, combo) << "the call starts the combo against the target";
        // The test configuration's skills have no clip to carry the fist to its strike: the combo's first hit is
        // played and lands as the melee module's striker would land it.
        combo->SetLastUsedHitIndex(0);
        Melee::MeleeStance& stance = *player->MeleeStance();
        stance.PlaySkill(nullptr, std::make_shared<Melee::Skill>(), &enemy.Object());
        stance.RegisterNonStrikeHit(enemy.Character(), "Legs");
    }

    static constexpr Engine::Vec3 PlayerSpot{1.5f, 0, 0};
    static constexpr int CampSize = 2;
    /// Blows enough that a 3 % evasion never saves an enemy in a test.
    static constexpr int MostBlows = 8;
    Engine::Ref<Systems::KillCameraSlowdownSystem> killCamera;
    Engine::Ref<Spawner> camp;
};

TEST_F(CampPlayTest, ACampIsFoughtPaysItsLootAndKeepsItsCountsThroughARestartAndAKilledProcess)
{
    ASSERT_TRUE(Spawned(CampSize));
    const double coinsBefore = Coins();
    KillCampByCombos();
    EXPECT_NE(killCamera->Phase(), Systems::KillCameraPhases::None) << "the last enemy's death pulses the camera";
    EXPECT_EQ(camp->AliveEnemiesCount(), 0);
    const std::int64_t moment = SavedRefresh();
    ASSERT_NE(moment, SpawnerCamp::NoRefresh);
    // The drop of the punk killed first lies out of reach, and flies in once it has been shown for its time.
    EXPECT_TRUE(RunUntil([&] { return Coins() >= coinsBefore + 2 * CampSize; }, 20)) << "each drop's two coins";
    EXPECT_EQ(killCamera->Phase(), Systems::KillCameraPhases::None) << "and the camera has recovered";

    // A restart finds the camp empty, waiting for the same refill moment; the refill brings the punks back.
    Restart();
    Rebuild();
    RunFor(1);
    EXPECT_EQ(camp->AliveEnemiesCount(), 0);
    EXPECT_EQ(SavedRefresh(), moment);
    camp->ResetByCheat();
    ASSERT_TRUE(Spawned(CampSize));
    EXPECT_FALSE(camp->Camp().RefreshPending());
    Quit();

    // Another run of the program kills the refilled punks and is itself killed, with no quit to save.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        close(report[0]);
        Boot();
        Rebuild();
        std::int64_t left = -1;
        if (Spawned(CampSize)) {
            for (Enemy* enemy : Enemies(*camp))
                enemy->ApplyDamage(1e9, 1, Units::Unit::AttackTypes::Unknown, player.Get(), {}, true);
            Step();
            left = camp->AliveEnemiesCount();
        }
        [[maybe_unused]] const auto written = write(report[1], &left, sizeof left);
        pause();
        _exit(1);
    }
    close(report[1]);
    std::int64_t left = -1;
    ASSERT_EQ(read(report[0], &left, sizeof left), static_cast<ssize_t>(sizeof left));
    close(report[0]);
    kill(game, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(left, 0) << "the killed run had fought";

    Boot();
    Rebuild();
    RunFor(1);
    EXPECT_EQ(camp->AliveEnemiesCount(), 0) << "the death in the killed run was saved at once";
    EXPECT_TRUE(camp->Camp().RefreshPending());
    // Of its minute, less the half minute that a killed headless run's clock may have been recorded ahead of itself.
    EXPECT_GT(camp->RemainingSecondsToRefresh(), 20);
}

TEST_F(CampPlayTest, ThePlayerKilledInTheCampRevivesWhole)
{
    ASSERT_TRUE(Spawned(CampSize));
    player->ApplyDamage(player->Health() * 2, 1, Units::Unit::AttackTypes::Unknown, Enemies(*camp).front(), {}, false);
    EXPECT_TRUE(player->StateIs(UnitStates::PlayerDeath()));
    RunFor(1);
    player->Revive();
    EXPECT_EQ(player->Health(), player->MaxHealth());
    EXPECT_FALSE(player->Character().IsDead());
    EXPECT_TRUE(player->StateIs(UnitStates::Idle()));
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
