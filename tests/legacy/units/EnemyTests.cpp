/*
 * Spawns enemies of one configured kind in the yard and checks which combos they hold and when
 * they take the player as their target. SpawnEnemy activates the unit before it calls Setup, which
 * hands over the kind's model. The targeting tests start the player first, place the enemy 12 m
 * away and let frames pass, since targets are chosen over time.
 */
#include "engine/character/CharacterCombat.h"
#include "engine/input/Inputs.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/LegacyUnitTest.h"
#include "legacy/units/Player.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using Units::Enemy;
using Units::Player;

class EnemyTest : public LegacyUnitTest {
protected:
    Enemy& SpawnEnemy(Engine::Vec3 position)
    {
        Enemy& enemy = MakeUnit<Enemy>(position, "Punk");
        enemy.Setup(UnitModelOf("punks_girl"), nullptr);
        return enemy;
    }
    Player& StartPlayer()
    {
        Player& player = MakeInactiveUnit<Player>({0, 0, 0}, "Player");
        // The flag is set while the object is still inactive, so the character already counts as
        // the player when it is activated.
        player.Character().SetPlayer(true);
        player.Object().SetActive(true);
        Step();
        return player;
    }
    static std::vector<std::string> ComboKeys(const Enemy& enemy)
    {
        std::vector<std::string> keys;
        for (const auto& combo : enemy.ComboOwner().Combos())
            keys.push_back(combo->ComboKey());
        return keys;
    }
};

TEST_F(EnemyTest, ThePooledEnemyEquipsTheCombosOfItsKindOnceAndSkipsAKeyThatTheConfigurationLacks)
{
    Enemy& enemy = SpawnEnemy({0, 0, 0});
    EXPECT_EQ(ComboKeys(enemy), (std::vector<std::string>{"combo_armL", "combo_legL"}));
    EXPECT_EQ(enemy.ComboOwner().Combos()[1]->MeleeKey(), Melee::MeleeKey::B);
    EXPECT_EQ(CountLogged("combo_unknown"), 1);

    // Switching the object off and on again plays a trip through the pool. The second Setup must
    // not equip the combos again, or the list would hold four entries.
    enemy.Object().SetActive(false);
    enemy.Object().SetActive(true);
    enemy.Setup(UnitModelOf("punks_girl"), nullptr);
    EXPECT_EQ(ComboKeys(enemy), (std::vector<std::string>{"combo_armL", "combo_legL"})) << "kept across spawns";
}

TEST_F(EnemyTest, AnEnemyOfThePlayersOwnCampTurnsOnHimOnlyAfterItsDelayWhileHeWalks)
{
    Player& player = StartPlayer();
    Enemy& enemy = SpawnEnemy({0, 0, 12});
    Engine::Inputs::SetOnScreenStick({1, 0});
    // Twelve frames at 60 per second make the 0.2 s. The 0.35 s that follow bring the wait to
    // about 0.55 s, by which time the delay must have run out.
    Step(12);
    EXPECT_FALSE(enemy.Character().Combat().Targets().HasPrimary()) << "0.2 s is within every delay";
    RunFor(0.35f);
    EXPECT_EQ(enemy.Character().Combat().Targets().Primary(), &player.Object());
    EXPECT_EQ(player.Character().Combat().Targets().Candidates(), std::vector{&enemy.Object()});
    EXPECT_EQ(player.Character().Combat().Targets().Primary(), &enemy.Object()) << "the closest candidate";
    // The stick is set through a static call and not on this player, so it is centred again before
    // the test ends.
    Engine::Inputs::SetOnScreenStick({0, 0});
}

TEST_F(EnemyTest, AStandingPlayerIsTargetedAtOnce)
{
    Player& player = StartPlayer();
    Enemy& enemy = SpawnEnemy({0, 0, 12});
    Step();
    EXPECT_EQ(enemy.Character().Combat().Targets().Primary(), &player.Object());
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
