/*
 * Plays the combo catalogue through the executors and checks the damage, the warnings and what is
 * left behind. Player combos come from the player's own list and enemy combos from the loaded
 * data. Both loops reuse one scene, so each round must restore positions and wait for travelling
 * hits before the next begins. A long seeded brawl then looks for leftovers, and malformed strikes
 * must be refused with a message that names the mistake.
 */
#include "combat/combos/CombosTest.h"
#include "combat/hits/HitShapes.h"
#include "combat/hits/SplashVisualizer.h"
#include "content/combat/StrikeReader.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Icons.h"

namespace Vardello {
namespace {

using CatalogueTest = CombosTest;

TEST_F(CatalogueTest, EveryPlayerComboLandsAllOfItsDamageOnALoneEnemy)
{
    // The count is pinned: adding or removing a player combo means changing it here.
    ASSERT_EQ(Player().combos.Items().size(), 59u);
    for (const auto& combo : Player().combos.Items()) {
        SCOPED_TRACE(combo->Key());
        EXPECT_TRUE(Icons::Has(combo->def->icon) && Icons::Has("SHARD_" + combo->Key()));
        Player().agent->Warp({});
        Player().Object().SetRotation({});
        // The health is meant to outlast a combo, since a death would cut the damage short, and
        // the detection radius is far below the 2.5 m between them, so that the enemy does not
        // join in.
        EnemyController& enemy =
            Spawn("enemy_punk", {0, 0, 2.5f}, R"({"hp": 100000, "detectRadius": 0.01, "patrolInterval": 1000})");

        Executor().StartCombo(combo.get());
        const bool isUltra = Balance::ComboBalance::GetComboType(combo->def.get()) == ComboType::Ultra;
        EXPECT_EQ(Executor().IsActive(), !isUltra) << "only an Ultra waits for a preview";
        ASSERT_TRUE(RunUntil([] { return Executor().IsActive(); }, 2));
        ASSERT_TRUE(RunUntil([] { return !Executor().IsExecuting(); }, 5));
        EXPECT_NEAR(DamageTo(enemy), combo->GetDamage(Player().stats), 0.01);
        Kill(enemy);
        // A travelling hit can outlast its combo and would strike the next round's enemy.
        ASSERT_TRUE(RunUntil([] { return !Scenes::FindByName("~TravelingAoeHit"); }, 2));
    }
}

TEST_F(CatalogueTest, EveryEnemyComboHurtsAPlayerWhoStandsStillAndWarnsOfEachArea)
{
    EnemyController& enemy = Spawn("enemy_punk", {0, 0, -2.9f}, R"({"detectRadius": 0.01, "damage": 12})");
    for (const auto& definition : Content::LoadEnemyComboData()->entries) {
        SCOPED_TRACE(definition->key);
        EXPECT_EQ(Player().combos.Get(definition->key), nullptr);
        Player().SetHp(100);
        enemy.agent->Warp({0, 0, -2.9f});
        enemy.Object().SetRotation({});
        Combat::RuntimeCombo combo(definition);
        enemy.comboExecutor->StartCombo(&combo, &Player());

        // By 0.2 s the first strike is still being announced: an area shows its telegraph, a
        // targeted hit shows none.
        RunFor(0.2f);
        const bool targeted = dynamic_cast<Combat::Hits::HitVariants::TargetedHit*>(definition->strikes[0].hit.get());
        EXPECT_EQ(Scenes::FindFirst<GroundTelegraph>() != nullptr, !targeted);
        ASSERT_TRUE(RunUntil([&] { return !enemy.IsAttacking() && !Scenes::FindByName("~TravelingAoeHit"); }, 6));
        // One combo deals the enemy's damage of 12 in all: 100 - 12 = 88.
        EXPECT_NEAR(Player().Hp(), 88, 0.01);
    }
}

TEST_F(CatalogueTest, ALongBrawlLeavesNothingBehindAndTheGameCanEndInThePreviewOfAnUltra)
{
    RandomStream dice(7);
    const char* kinds[] = {"enemy_punk", "enemy_bomber", "enemy_strong_2", "enemy_mask", "BOSS_3", "BOSS_4"};
    const auto& repertoire = Player().combos.Items();
    for (int beat = 0; beat < 150; ++beat) {
        if (Enemies().size() < 5)
            Spawn(kinds[beat % std::size(kinds)], Player().Position() + Flat(dice.OnUnitSphere()) * 6.f,
                  R"({"hp": 400, "damage": 9})");
        // Nine of the 150 beats, 0, 17, 34 and so on to 136, cut off whatever is running, so that
        // cancelling is tried for leftovers too.
        if (beat % 17 == 0)
            Executor().Cancel();
        Executor().StartCombo(repertoire[dice.Range(0, static_cast<int>(repertoire.size()))].get());
        RunFor(0.3f);
    }
    for (EnemyController* enemy : Enemies())
        Kill(*enemy);
    RunFor(8);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Player().IsUntargetable());
    EXPECT_EQ(Player().modelRoot->LocalPosition(), Vec3());
    EXPECT_TRUE(Scenes::FindAll<GroundTelegraph>().empty());
    EXPECT_TRUE(Scenes::FindAll<SplashVisualizer>().empty());
    EXPECT_EQ(Player().Object().FindInChildren<TrailRenderer>(), nullptr);

    Combat::RuntimeCombo* ultra = Player().combos.Get(ComboNames::MASTER_3_1);
    // The brawl may have used this combo, and a cooldown would refuse the start.
    ultra->ResetCooldown();
    Executor().StartCombo(ultra);
    Step(20);
    EXPECT_TRUE(Time::IsPaused());
    Quit();
}

TEST_F(CatalogueTest, AMistakeInAStrikeIsReportedWithItsPlace)
{
    // The last two cases differ by the cast alone: without one the telegraph is refused for that,
    // and with one it is refused for want of an area.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"strike": "tickle", "duration": 1})", "no strike is called 'tickle'"},
        {R"({"strike": "jab", "duration": 0})", "duration"},
        {R"({"strike": "jab", "duration": 1, "knockbak": 1})", "knockbak"},
        {R"({"strike": "jab", "duration": 1, "hit": {"shape": "Sphere", "radius": 1, "width": 1}})", "does not use"},
        {R"({"strike": "jab", "duration": 1, "effects": ["telegraph"]})", "only during a cast"},
        {R"({"strike": "jab", "duration": 1, "cast": 1, "effects": ["telegraph"]})", "needs an area"},
    };
    for (const auto& [strike, problem] : cases) {
        const AssetNode node = Asset(strike);
        EXPECT_THAT([&] { Content::ReadStrikeRef(node, *Content::LoadStrikeData(), Content::Aura::Named("ki")); },
                    ::testing::ThrowsMessage<AssetError>(::testing::HasSubstr(problem)));
    }
}

} // namespace
} // namespace Vardello
