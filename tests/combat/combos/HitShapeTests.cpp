/*
 * Checks whom each hit shape reaches by placing dummies on chosen spots and counting the hits on
 * each. HitsOn does this for most tests: it spawns the dummies, plays one strike, waits, turns
 * damage into hit counts and clears the arena for the next call. The remaining tests start combos
 * themselves, because they need an enemy as attacker, a knockback, or a look at the scene in
 * mid-strike.
 */
#include "combat/combos/CombosTest.h"
#include "combat/hits/HitTravelingAoe.h"
#include "content/combat/CombatEffects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"

namespace Vardello {
namespace {

using namespace Combat::Hits::HitVariants;
using ::testing::ElementsAre;

class HitShapeTest : public CombosTest {
protected:
    /// Plays the strike at dummies on these spots, the first being its target, and tells how often each was hit.
    std::vector<int> HitsOn(Combo::StrikeRef strike, std::vector<Vec2> spots)
    {
        std::vector<EnemyController*> dummies;
        for (const Vec2& spot : spots) {
            dummies.push_back(&Dummy(spot.x, spot.y));
            // So that they neither jostle each other nor are pushed.
            dummies.back()->agent->SetEnabled(false);
        }
        Play(MakeCombo({std::move(strike)}), dummies.front());
        // A travelling area goes on after the executor has finished, so its later hits need this
        // time.
        RunFor(1.4f);
        std::vector<int> hits;
        for (EnemyController* dummy : dummies) {
            // MakeCombo deals 100 per hit here, so 200 lost means two hits. A dummy's 1000 hit
            // points leave room for ten.
            hits.push_back(RoundToInt(DamageTo(*dummy) / 100));
            Kill(*dummy);
        }
        Player().agent->Warp({});
        Player().Object().SetRotation({});
        return hits;
    }
};

TEST_F(HitShapeTest, ATargetedHitReachesThreeAndAHalfMetresAndSplashesOnwardsFromItsTarget)
{
    auto hit = std::make_shared<TargetedHit>();
    hit->useSplash = true;
    // Only the first spot is measured from the player. The second, 4.5 m away, is hit because it
    // lies 1.05 m behind the target; the fourth is as near as 1.98 m, but too far to the side.
    EXPECT_THAT(HitsOn(Area(hit), {{0, 3.45f}, {0, 4.5f}, {1.2f, 4.5f}, {1.9f, 4}, {0, 5.6f}}),
                ElementsAre(1, 1, 1, 0, 0));
    EXPECT_THAT(HitsOn(Area(hit), {{0, 3.55f}, {0, 4.5f}}), ElementsAre(0, 0));
    hit->splashShape = SplashShape::Sphere;
    EXPECT_THAT(HitsOn(Area(hit), {{0, 3}, {0, 1.5f}, {1.9f, 3}}), ElementsAre(1, 1, 1));
}

TEST_F(HitShapeTest, AnEnemyReachesFartherAndHurtsOnlyThePlayersSide)
{
    EnemyController& enemy = Dummy(0, 5.4f);
    EnemyController& friendly = Dummy(2, 4);
    auto everywhere = std::make_shared<HitAoeSphere>();
    everywhere->radius = 8;
    enemy.comboExecutor->StartCombo(&MakeCombo({Jab(), Area(everywhere)}), &Player());
    RunFor(1.2f);
    EXPECT_EQ(DamageTo(Player()), *enemy.SpawnerAttackDamage());
    EXPECT_EQ(DamageTo(friendly) + DamageTo(enemy), 0);
}

TEST_F(HitShapeTest, EachAreaHitsWhoeverStandsInItOnce)
{
    const std::vector<Vec2> spots{{0, 1.2f}, {-1.7f, 0}, {0, -1.8f}, {1, 3.6f}, {0, 5}, {2.6f, 3}};
    EXPECT_THAT(HitsOn(Area(std::make_shared<HitAoeSphere>()), spots), ElementsAre(1, 1, 1, 0, 0, 0));
    EXPECT_THAT(HitsOn(Area(std::make_shared<HitAoeSegment>()), spots), ElementsAre(1, 0, 0, 0, 0, 0));
    auto allRound = std::make_shared<HitAoeSegment>();
    allRound->angle = 360;
    EXPECT_THAT(HitsOn(Area(allRound), spots), ElementsAre(1, 1, 1, 0, 0, 0));
    EXPECT_THAT(HitsOn(Area(std::make_shared<HitAoeSphereRectangle>()), spots), ElementsAre(1, 1, 1, 1, 0, 0));
    auto lane = std::make_shared<HitAoeRectangle>();
    // Moves the lane 2 m forward, so it passes over the dummy at 1.2 m and takes in the one at 5
    // m.
    lane->localOffset = {0, 0, 2};
    EXPECT_THAT(HitsOn(Area(lane), spots), ElementsAre(0, 0, 0, 1, 1, 0));
}

TEST_F(HitShapeTest, LanesKnockBackButSpheresDoNot)
{
    EnemyController& enemy = Dummy(0, 1.5f);
    Combo::StrikeRef strike = Area(std::make_shared<HitAoeSphere>());
    strike.causesKnockback = true;
    strike.knockbackForce = 2;
    Play(MakeCombo({strike}));
    EXPECT_FALSE(enemy.IsInKnockback());

    strike.hit = std::make_shared<HitAoeRectangle>();
    Play(MakeCombo({strike}));
    RunFor(0.3f);
    // A force of 2 moves the enemy 2 m, from 1.5 to 3.5.
    EXPECT_NEAR(enemy.Object().Position().z, 3.5f, 0.05f);
}

TEST_F(HitShapeTest, ACircleAndLaneLandWhereTheStrikeBegan)
{
    EnemyController& enemy = Dummy(0, 3);
    Executor().StartCombo(&MakeCombo({Area(std::make_shared<HitAoeSphereRectangle>())}));
    Step(2);
    // The player leaves before the impact. An area that followed would land 20 m from the enemy.
    Player().agent->Warp({20, 0, 0});
    RunFor(0.4f);
    EXPECT_EQ(DamageTo(enemy), 100);
}

TEST_F(HitShapeTest, ATravellingAreaSweepsItsWholeWay)
{
    auto wave = std::make_shared<HitTravelingAoe>();
    const std::vector<Vec2> spots{{0, 2}, {1, 7}, {0, 11.9f}, {0, 13}, {2.5f, 7}};
    EXPECT_THAT(HitsOn(Area(wave), spots), ElementsAre(1, 1, 1, 0, 0));
    // The sweep at its start does not spend it.
    wave->destroyOnFirstHit = true;
    // The start sweep takes the dummy at 2 m, the next hit at 7 m uses the area up, and the one at
    // 11.9 m is spared.
    EXPECT_THAT(HitsOn(Area(wave), spots), ElementsAre(1, 1, 0, 0, 0));
    wave->distance = 0;
    wave->hitEachTargetOnce = false;
    EXPECT_THAT(HitsOn(Area(wave), spots), ElementsAre(2, 0, 0, 0, 0));
}

TEST_F(HitShapeTest, WhatATravellingAreaCarriesLingersAndThenGoesBackToItsPool)
{
    auto wave = std::make_shared<HitTravelingAoe>();
    wave->attachedVfxTemplate = Content::CombatEffects::Orb(Content::Aura::Named("ki"), 1);
    Play(MakeCombo({Area(wave)}));
    const Ref<SceneObject> area = Scenes::FindByName("~TravelingAoeHit");
    const Ref<SceneObject> orb = area->Children().at(0);

    RunFor(1.5f);
    // A Ref to a destroyed object equals null. The area is gone by now, while its orb stays active
    // for a while and is later switched off, not destroyed.
    EXPECT_EQ(area, nullptr);
    EXPECT_TRUE(orb->IsActiveInHierarchy());
    EXPECT_NEAR(orb->Position().z, 8, 0.01f);
    RunFor(0.6f);
    EXPECT_FALSE(orb->IsActiveInHierarchy());
}

} // namespace
} // namespace Vardello
