#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/CombatTargets.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;

using LegacyFightTest = Testing::GameTest;

/// The scene's own fists, strikers and skill hits, end to end: the player walks into the first camp and taps his
/// combos at a thumb's pace, and his blows hurt the punk; the punk's hurt him. Like every test it fails on a logged
/// error, such as a limb that no stat is named after.
TEST_F(LegacyFightTest, ThePlayersBlowsInACampHurtItsEnemyAndTheEnemysHurtHim)
{
    Launch("legacy");
    auto& player = Scripts::Utils::Service<Scripts::Units::Player>::Require();
    player.SetIsFreeManaCost(true);
    Scripts::Spawners::Spawner* camp = Scenes::FindAll<Scripts::Spawners::Spawner>().front();
    player.Character().Motion().Warp(camp->Object().Position());
    ASSERT_TRUE(RunUntil([&] { return camp->AliveEnemiesCount() > 0 && camp->AliveEnemies().front(); }));
    Scripts::Units::Enemy& enemy = *camp->AliveEnemies().front();

    int enemyHits = 0, playerHits = 0;
    Engine::Scope counting;
    enemy.EventOnUnitTakeDamage.Subscribe(counting, [&](auto&) { ++enemyHits; });
    player.EventOnUnitTakeDamage.Subscribe(counting, [&](auto&) { ++playerHits; });
    const auto fightOnce = [&] {
        player.SetHealth(player.MaxHealth());
        enemy.SetHealth(enemy.MaxHealth());
        // Close enough for the fists to reach.
        player.Character().Motion().Warp(enemy.Position() + Engine::Vec3(1, 0, 0));
        player.Character().Combat().Targets().SetPrimary(&enemy.Object());
        for (const auto& combo : player.combos)
            player.TryManualAttack(combo);
        RunFor(0.2f);
        return enemyHits > 0 && playerHits > 0;
    };
    bool bothHurt = false;
    for (int tap = 0; tap < 150 && !bothHurt; ++tap)
        bothHurt = fightOnce();
    EXPECT_GT(enemyHits, 0);
    EXPECT_GT(playerHits, 0);
}

} // namespace
} // namespace Vardello::Content
