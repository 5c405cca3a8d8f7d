#include "content/legacy/QuestGate.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/CombatTargets.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "engine/scripting/Trigger.h"
#include "foundation/services/LegacyService.h"
#include "legacy/melee/ComboItem.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/NonTargetShapes.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/combos/SkillHitsModel.h"
#include "legacy/models/stats/StatParameters.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/PlayerHouse.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/UnitStates.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;
using Scripts::States::UnitStates;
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
        player().ComboOwner().SetIsFreeManaCost(true);
        Scripts::Units::Enemy* enemy = nullptr;
        EXPECT_TRUE(RunUntil([&] { return (enemy = FindEnemy(unitKey)) != nullptr; })) << "no camp fields " << unitKey;
        player().Character().Motion().Warp(enemy->Position());
        return *enemy;
    }

    /// The skill of the first blow of the player's first combo; null when he has none.
    /// The first strike of the player's combos that swings a limb at its target, rather than sweeping an area.
    std::shared_ptr<Melee::Skill> FirstStrike()
    {
        for (const auto& combo : player().ComboOwner().Combos())
            if (!combo->SkillHits().empty() && !combo->SkillHits().front()->NonTarget())
                return combo->SkillHits().front()->OriginalAsset()->Skill();
        return nullptr;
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
            for (const auto& combo : player().ComboOwner().Combos())
                player().ComboOwner().TryManualAttack(combo);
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
        const double strength = player().parameters.GetParameterValueByKey(StatParameters::Strength);
        FightUntil(enemy, [&] { return player().HasActiveBuff(); });
        ASSERT_TRUE(player().HasActiveBuff()) << "no blow of the heavy left its buff";
        EXPECT_EQ(player().Buffs().list.front().buffKey, "test_decrease_strength");
        RunFor(0.05f);
        EXPECT_LT(player().parameters.GetParameterValueByKey(StatParameters::Strength), strength);

        // Far from the camp no one strikes him, and the two seconds of the buff run out.
        player().Character().Motion().Warp(Engine::Vec3(0, 0, 8));
        player().Character().Combat().Targets().SetPrimary(nullptr);
        EXPECT_TRUE(RunUntil([&] { return !player().HasActiveBuff(); }, 5));
        EXPECT_EQ(player().parameters.GetParameterValueByKey(StatParameters::Strength), strength);
    }
}

/// The ground slam sweeps a sector of the ground ahead of where the player stood as it began to charge: it strikes the
/// punk in front of him, though no fist of his is in it.
TEST_F(LegacyFightTest, TheGroundSlamSweepsItsSectorAndStrikesTheEnemyAhead)
{
    Scripts::Units::Enemy& enemy = LaunchAtEnemy("punks_man1");
    std::shared_ptr<Scripts::DataModels::ComboModel> slam;
    for (const auto& combo : player().ComboOwner().Combos())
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
        return player().StateIs(UnitStates::Combat()) &&
               player().Character().Combat().IsEquipped(*player().ComboOwner().MeleeWeapon());
    }));
    // The stance, drawn only now, takes its target as the target changes.
    player().Character().Combat().Targets().ClearPrimary();
    player().Character().Combat().Targets().SetPrimary(&enemy.Object());
    const Engine::Vec3 stood = player().Position();
    player().ComboOwner().TryManualAttack(slam);
    // Its first frame in the attack gives the charge and fixes the sector at the slam's own size.
    ASSERT_TRUE(RunUntil([&] { return sector->Length() != sector->m_Length; }, 1));
    EXPECT_FLOAT_EQ(sector->Length(), 2.6f);
    EXPECT_FLOAT_EQ(sector->Angle(), 60);
    EXPECT_LT(glm::distance(sector->detectTargetsPosition, stood), 0.01f);
    EXPECT_TRUE(RunUntil([&] { return enemyHits > 0; }, 4)) << "the slam did not strike the punk ahead";
}

/// A strike closes in on a target within a lunge and ends a fist away from it; one begun with its target far off
/// leaves the player about where he stood rather than flying him across the town.
TEST_F(LegacyFightTest, AStrikeLungesOnlyAtATargetWithinReach)
{
    Launch("legacy");
    const std::shared_ptr<Melee::Skill> strike = FirstStrike();
    ASSERT_TRUE(strike);
    Melee::MeleeStance& stance = *player().MeleeStance();

    // From the attack distance and a little beyond it the strike still lands; a few strides off it does not chase.
    struct Case {
        float away;
        bool closesIn;
    };
    for (const Case test : {Case{3, true}, Case{4.5f, true}, Case{7, false}, Case{12, false}}) {
        SCOPED_TRACE(test.away);
        ASSERT_TRUE(RunUntil([&] { return stance.CurrentPhase() == Melee::MeleePhase::None; }, 3));
        const Engine::Vec3 stood = player().Position();
        SceneObject& mark = SceneObject::Create("Mark");
        mark.SetPosition(stood + Engine::Vec3(test.away, 0, 0));
        stance.PlaySkill(nullptr, strike, &mark);
        float farthest = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                farthest = std::max(farthest, Engine::Length(player().Position() - stood));
                return stance.CurrentPhase() == Melee::MeleePhase::None;
            },
            3));
        const float left = Engine::Length((player().Position() - mark.Position()) * Engine::Vec3(1, 0, 1));
        if (test.closesIn)
            EXPECT_NEAR(left, 0.8f, 0.3f) << "the strike did not step up to its target";
        else
            EXPECT_LT(farthest, 1) << "the strike carried the player towards a target far off";
        mark.DestroyNow();
    }
}

/// Coming back to life sends the player home even in the middle of a strike: the strike ends there, and its warp does
/// not drag him back to where it began.
TEST_F(LegacyFightTest, AStrikeEndsWhenThePlayerIsSentHome)
{
    Launch("legacy");
    const std::shared_ptr<Melee::Skill> strike = FirstStrike();
    ASSERT_TRUE(strike);
    const auto* house = Scripts::Utils::Service<Scripts::Utils::PlayerHouse>::Get();
    ASSERT_TRUE(house && house->HomeTeleport());
    const std::optional<Engine::Vec3> away =
        Engine::NavMesh::Sample(house->Object().Position() + Engine::Vec3(15, 0, 0), 5);
    ASSERT_TRUE(away);
    player().Character().Motion().Warp(*away);
    RunFor(0.1f);

    SceneObject& mark = SceneObject::Create("Mark");
    mark.SetPosition(player().Position() + Engine::Vec3(3, 0, 0));
    Melee::MeleeStance& stance = *player().MeleeStance();
    stance.PlaySkill(nullptr, strike, &mark);
    RunFor(0.05f);
    ASSERT_NE(stance.CurrentPhase(), Melee::MeleePhase::None);
    house->HomeTeleport()->Run(&player().Object());
    EXPECT_EQ(stance.CurrentPhase(), Melee::MeleePhase::None);
    RunFor(0.5f);
    EXPECT_LT(glm::distance(player().Position(), house->Object().Position()), 1.5f);
}

} // namespace
} // namespace Vardello::Content
