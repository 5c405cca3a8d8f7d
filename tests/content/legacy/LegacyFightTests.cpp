#include "content/legacy/QuestGate.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/CombatTargets.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/melee/NonTargetShapes.h"
#include "legacy/melee/Striker.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/stats/StatParameters.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;
using Scripts::Stats::StatParameters;

/// The older scene with the player at a camp; fights there go through the scene's own fists, strikers and skill hits.
class LegacyFightTest : public Testing::GameTest {
protected:
    Scripts::Units::Player& player() { return Scripts::Utils::Service<Scripts::Units::Player>::Require(); }

    /// Launches the scene, with every camp out as if the story had reached it, and brings the player to the enemy of
    /// that unit key that the camps field first.
    Scripts::Units::Enemy& LaunchAtEnemy(std::string_view unitKey)
    {
        Launch("legacy");
        for (QuestGate* gate : Scenes::FindAll<QuestGate>())
            if (gate->gated)
                gate->gated->SetActive(true);
        player().SetIsFreeManaCost(true);
        Scripts::Units::Enemy* enemy = nullptr;
        EXPECT_TRUE(RunUntil([&] { return (enemy = FindEnemy(unitKey)) != nullptr; })) << "no camp fields " << unitKey;
        player().Character().Motion().Warp(enemy->Position());
        return *enemy;
    }

    static Scripts::Units::Enemy* FindEnemy(std::string_view unitKey)
    {
        for (const Scripts::Spawners::Spawner* camp : Scenes::FindAll<Scripts::Spawners::Spawner>())
            for (const auto& enemy : camp->AliveEnemies())
                if (enemy && enemy->Model() && enemy->Model()->Key() == unitKey)
                    return enemy.Get();
        return nullptr;
    }

    /// Taps the player's combos at a thumb's pace beside the enemy, both kept whole, until done says so or 150 taps
    /// have gone by.
    void FightUntil(Scripts::Units::Enemy& enemy, const std::function<bool()>& done)
    {
        for (int tap = 0; tap < 150 && !done(); ++tap) {
            player().SetHealth(player().MaxHealth());
            enemy.SetHealth(enemy.MaxHealth());
            // Close enough for the fists to reach.
            player().Character().Motion().Warp(enemy.Position() + Engine::Vec3(1, 0, 0));
            player().Character().Combat().Targets().SetPrimary(&enemy.Object());
            for (const auto& combo : player().combos)
                player().TryManualAttack(combo);
            RunFor(0.2f);
        }
    }
};

/// The player taps his combos in the first camp: his blows hurt the punk, and the punk's hurt him. Like every test it
/// fails on a logged error, such as a limb that no stat is named after.
TEST_F(LegacyFightTest, ThePlayersBlowsInACampHurtItsEnemyAndTheEnemysHurtHim)
{
    Scripts::Units::Enemy& enemy = LaunchAtEnemy("punks_man1");

    int enemyHits = 0, playerHits = 0;
    Engine::Scope counting;
    enemy.EventOnUnitTakeDamage.Subscribe(counting, [&](auto&) { ++enemyHits; });
    player().EventOnUnitTakeDamage.Subscribe(counting, [&](auto&) { ++playerHits; });
    FightUntil(enemy, [&] { return enemyHits > 0 && playerHits > 0; });
    EXPECT_GT(enemyHits, 0);
    EXPECT_GT(playerHits, 0);
}

/// Each heavy unit's blows weaken the player: the buff that its entry names lands with the blow, takes strength off
/// while it runs, and wears off once the player is out of the fight.
TEST_F(LegacyFightTest, AHeavysBlowsWeakenThePlayerForAWhile)
{
    for (const char* heavy : {"syndicate_strongman", "syndicate_fatman"}) {
        SCOPED_TRACE(heavy);
        Scripts::Units::Enemy& enemy = LaunchAtEnemy(heavy);
        const double strength = player().GetParameterValueByKey(StatParameters::Strength);
        FightUntil(enemy, [&] { return player().HasActiveBuff(); });
        ASSERT_TRUE(player().HasActiveBuff()) << "no blow of the heavy left its buff";
        EXPECT_EQ(player().Buffs().list.front().buffKey, "test_decrease_strength");
        RunFor(0.05f);
        EXPECT_LT(player().GetParameterValueByKey(StatParameters::Strength), strength);

        // Far from the camp no one strikes him, and the two seconds of the buff run out.
        player().Character().Motion().Warp(Engine::Vec3(0, 0, 8));
        player().Character().Combat().Targets().SetPrimary(nullptr);
        EXPECT_TRUE(RunUntil([&] { return !player().HasActiveBuff(); }, 5));
        EXPECT_EQ(player().GetParameterValueByKey(StatParameters::Strength), strength);
    }
}

/// The ground slam sweeps a sector of the ground ahead of where the player stood as it began to charge: it strikes the
/// punk in front of him, though no fist of his is in it.
TEST_F(LegacyFightTest, TheGroundSlamSweepsItsSectorAndStrikesTheEnemyAhead)
{
    Scripts::Units::Enemy& enemy = LaunchAtEnemy("punks_man1");
    std::shared_ptr<Scripts::DataModels::ComboModel> slam;
    for (const auto& combo : player().combos)
        if (combo->Key() == "combo_hand_charge_splash")
            slam = combo;
    ASSERT_TRUE(slam);
    SceneObject* slamStriker = player().Character().Object().FindChild("Slam");
    ASSERT_TRUE(slamStriker);
    const auto* sector = dynamic_cast<const Melee::StrikerCone*>(slamStriker->Find<Melee::Striker>()->m_Shape.get());
    ASSERT_TRUE(sector);

    int enemyHits = 0;
    Engine::Scope counting;
    enemy.EventOnUnitTakeDamage.Subscribe(counting, [&](auto&) { ++enemyHits; });
    player().Character().Combat().Targets().SetPrimary(&enemy.Object());
    // Beside the punk, and in the fight with his fists out, the slam is his to start.
    ASSERT_TRUE(RunUntil([&] {
        player().Character().Motion().Warp(enemy.Position() + Engine::Vec3(1.2f, 0, 0));
        return player().StateIs("Combat") && player().Character().Combat().IsEquipped(*player().MeleeWeapon());
    }));
    const Engine::Vec3 stood = player().Position();
    player().TryManualAttack(slam);
    // Its first frame in the attack gives the charge and fixes the sector.
    ASSERT_TRUE(RunUntil([&] { return sector->Length > 0; }, 1));
    EXPECT_FLOAT_EQ(sector->Length, 2.6f);
    EXPECT_FLOAT_EQ(sector->Angle, 60);
    EXPECT_LT(glm::distance(sector->detectTargetsPosition, stood), 0.01f);
    EXPECT_TRUE(RunUntil([&] { return enemyHits > 0; }, 4)) << "the slam did not strike the punk ahead";
}

} // namespace
} // namespace Vardello::Content
