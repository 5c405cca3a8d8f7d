/*
 * Checks where a fighting enemy plans to stand and when it attacks, waits or gives chase. Most
 * tests call the static planning functions of CombatEnemyState directly with fresh data, and the
 * last two let whole units run through frames. A waiting crowd member keeps to a ring round the
 * target, while an attacker closes in. Plans also depend on shared state, namely the list of
 * current attackers and the registered fight view, so a test that sets either one clears it before
 * it ends.
 */
#include "engine/character/CharacterMotion.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/CombatStatesTest.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/MoveState.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/systems/IFightView.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Content::Scripts::DataModels::Testing {
namespace {

using namespace States;
using namespace States::StateVariants;
using States::StateMachineExtensions::StateIs;

class CombatEnemyStateTest : public CombatStatesTest {
protected:
    // Stands at the origin, so the length of a planned place is also its distance from the player,
    // unless a test moves him.
    PlainUnit& player = SetUpIdle("player", {0, 0, 0}, "Player");

    PlainUnit& Fighter(const std::string& key, Engine::Vec3 position)
    {
        PlainUnit& enemy = SetUpIdle(key, position, key);
        Face(player, enemy);
        // Set by hand before the state is forced, because a fighter that cannot see its target
        // leaves combat to move.
        enemy.IsTargetVisible = true;
        enemy.ForceChangeState(UnitStates::CombatEnemy(), std::make_shared<CombatEnemyStateData>());
        return enemy;
    }
};

TEST_F(CombatEnemyStateTest, AWayPassesTheTargetWhenItComesWithinItsAvoidanceRadius)
{
    struct Case {
        Engine::Vec3 start, end;
        bool crosses;
    };
    const Engine::Vec3 target{0, 0, 0};
    // The radius lies between 1.4 and 1.6. The way from 3 to 6 leads off from the target, so the
    // stretch walked counts and not the endless line through it. The last way has no length and is
    // judged as a point, 1 from the target.
    for (const Case& each : {Case{{0, 0, -5}, {0, 0, 5}, true}, Case{{1.4f, 0, -5}, {1.4f, 0, 5}, true},
                             Case{{1.6f, 0, -5}, {1.6f, 0, 5}, false}, Case{{0, 0, 3}, {0, 0, 6}, false},
                             Case{{1, 0, 0}, {1, 0, 0}, true}})
        EXPECT_EQ(CombatEnemyState::IsPathCrossingTarget(each.start, each.end, target), each.crosses)
            << each.start.x << " " << each.start.z << " to " << each.end.x << " " << each.end.z;
}

TEST_F(CombatEnemyStateTest, AWaitingCrowdMemberPlansAPlaceOnTheRingOutsideTheTargetsReach)
{
    PlainUnit& enemy = SetUpIdle("police_fatman", {0, 0, 10}, "Far");
    const auto reach = static_cast<float>(player.parameters.attackDistance);
    CombatEnemyStateData data;
    // The planned bearing can differ from call to call, so ten tries are held to limits and not to
    // one exact place.
    for (int attempt = 0; attempt < 10; ++attempt) {
        CombatEnemyState::UpdateTargetPosition(enemy, player, data, false, reach + 0.5f);
        EXPECT_NEAR(Engine::Length(data.TargetPosition), 6.5f, 1e-4f) << "just inside the outer radius";
        // Within 45 degrees of its bearing: a way that ends 2 short of the target never crosses it from afar.
        EXPECT_GT(data.TargetPosition.z, 6.5f * std::cos(glm::radians(45.f)) - 1e-4f);
    }

    // Now 1 from the target and so within its reach: the plan goes to the ring's inner edge, not
    // out to 6.5.
    enemy.Object().SetPosition({0, 0, 1});
    CombatEnemyState::UpdateTargetPosition(enemy, player, data, false, reach + 0.5f);
    EXPECT_NEAR(Engine::Length(data.TargetPosition), reach + 0.5f, 1e-4f) << "pushed out of reach";

    // An attacker closes in to the nearer of the two reaches.
    enemy.Object().SetPosition({0, 0, 6});
    // For an attacker the last argument is how close to come: from 6 away he plans a place 2 from
    // the target.
    CombatEnemyState::UpdateTargetPosition(enemy, player, data, true, 2);
    EXPECT_NEAR(Engine::Length(data.TargetPosition), 2, 1e-4f);
}

/// A screen that shows clear only the ground that its rule lets through.
struct RuledView final : Crowd::IFightView {
    // Must be set before the view is asked, since calling an empty std::function throws.
    std::function<bool(Engine::Vec3)> clear;
    bool ShowsClear(Engine::Vec3 point) const override { return clear(point); }
};

TEST_F(CombatEnemyStateTest, AWaitingCrowdMemberStepsRoundTheTargetToWhereTheScreenShowsHimClear)
{
    PlainUnit& enemy = SetUpIdle("police_fatman", {0, 0, 10}, "Far");
    const float inner = static_cast<float>(player.parameters.attackDistance) + 0.5f;
    // Where a waiting member coming from outside the ring plans to stand, as the test before this
    // one shows.
    const float ringEdge = 6.5f;
    using Rule = std::function<bool(Engine::Vec3)>;
    struct Case {
        std::string_view what;
        bool attacker;
        Rule clear;
        /// Where the planned place must end up.
        Rule expected;
    };
    // The rules capture inner and ringEdge by reference, so both must outlive this table.
    const Case cases[] = {
        {"the HUD over his side of the ring: turned round to the clear side, still on the ring", false,
         [](Engine::Vec3 p) { return p.x < -3; },
         [&](Engine::Vec3 p) { return p.x < -3 && std::abs(Engine::Length(p) - ringEdge) < 1e-3f; }},
        {"clear only close by the target: in to the ring's inner edge, never within reach", false,
         [&](Engine::Vec3 p) { return Engine::Length(p) < inner + 0.1f; },
         [&](Engine::Vec3 p) { return std::abs(Engine::Length(p) - inner) < 1e-3f; }},
        {"nowhere clear: the place that he planned", false, [](Engine::Vec3) { return false; },
         [&](Engine::Vec3 p) {
             // The same place as with no view at all: on the ring and within 45 degrees of his own
             // bearing.
             return std::abs(Engine::Length(p) - ringEdge) < 1e-3f && p.z > ringEdge * std::cos(glm::radians(45.f));
         }},
        {"clear only right behind the target: never a way through the target to get there", false,
         [](Engine::Vec3 p) { return p.z < -6; },
         [](Engine::Vec3 p) {
             // The place itself may be unclear. What counts is that the straight way to it from
             // his start at z 10 keeps clear of the target at the origin.
             return !CombatEnemyState::IsPathCrossingTarget({0, 0, 10}, p, {});
         }},
        {"an attacker closes in wherever the HUD is", true, [](Engine::Vec3 p) { return p.x < -3; },
         [](Engine::Vec3 p) { return std::abs(Engine::Length(p) - 2) < 1e-3f; }},
    };
    // One view serves all the cases: the service holds it while the test swaps the rule inside.
    const auto view = std::make_shared<RuledView>();
    Utils::Service<Crowd::IFightView>::Set(view);
    for (const Case& each : cases) {
        view->clear = each.clear;
        for (int attempt = 0; attempt < 10; ++attempt) {
            CombatEnemyStateData data;
            CombatEnemyState::UpdateTargetPosition(enemy, player, data, each.attacker, each.attacker ? 2 : inner);
            EXPECT_TRUE(each.expected(data.TargetPosition))
                << each.what << ": " << data.TargetPosition.x << " " << data.TargetPosition.z;
        }
    }
    // The service is shared by the whole program, so a view left here would steer the plans of
    // later tests.
    Utils::Service<Crowd::IFightView>::Set(nullptr);
}

TEST_F(CombatEnemyStateTest, AttackersKeepTheirDistanceFromEachOther)
{
    PlainUnit& first = SetUpIdle("police_fatman", {-1, 0, 3}, "First");
    PlainUnit& second = SetUpIdle("police_fatman", {1, 0, 3}, "Second");
    auto& attackers = Crowd::CrowdSystem::CurrentAttackers();
    // The first unit is in the list as well and must not push itself: the whole 0.8 comes from the
    // second.
    attackers = {&first, &second};
    CombatEnemyStateData data;
    CombatEnemyState::UpdateTargetPosition(first, player, data, true, 2);
    // Planned 2 from the player, then pushed 0.3 by the ally and 0.5 by the other attacker, both 2 to its right.
    EXPECT_NEAR(Engine::Length(data.TargetPosition - Engine::Vec3(-0.8f, 0, 0)), 2, 1e-4f);
    // The list is shared and holds plain pointers to this test's units, which must not stay in it.
    attackers.clear();
}

TEST_F(CombatEnemyStateTest, AlliesCloseByPushAPlannedPlaceAwayFromThem)
{
    PlainUnit& enemy = SetUpIdle("police_fatman", {0, 0, 5}, "Enemy");
    SetUpIdle("punks_girl", {1, 0, 5}, "Ally");
    SetUpIdle("punks_girl", {-3, 0, 5}, "Far Ally");
    // The planned place is apart from the unit at z 5. The push follows the line between the two
    // units, and the ally is straight to the side, so x moves by -0.3 while z stays 4. Measured
    // from the place, the push would be slanted.
    Engine::Vec3 place{0, 0, 4};
    CombatEnemyState::ApplyAllyAvoidance(enemy, place);
    EXPECT_NEAR(place.x, -0.3f, 1e-5f) << "only the ally within 2 pushes, and the player never";
    EXPECT_NEAR(place.z, 4, 1e-5f);
}

TEST_F(CombatEnemyStateTest, ACrowdMemberThatMayNotAttackKeepsToTheRing)
{
    PlainUnit& enemy = Fighter("police_fatman", {0, 0, 12});
    // Armed just as the fighter in the next test that does attack, so it is not for want of a
    // combo that this one waits.
    Equip(enemy, "three_taps");
    // Time to walk in from 12 units away before the distance is held to the ring's limits.
    RunFor(4);
    // It wanders between places on the ring, never into the player's reach nor out of the crowd's.
    const auto reach = static_cast<float>(player.parameters.attackDistance);
    // Two seconds at 60 frames a second, checked frame by frame, so a short step into reach is
    // caught as well.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_TRUE(StateIs(enemy, UnitStates::CombatEnemy()));
        const float distance = Engine::Length(enemy.Position());
        ASSERT_GT(distance, reach);
        // Half a unit more than the 6.5 at which places are planned.
        ASSERT_LT(distance, 7);
    }
}

TEST_F(CombatEnemyStateTest, AFighterOutsideTheCrowdWalksUpAndAttacksAndChasesATargetItCannotSee)
{
    // Away from the origin, where a loner's first goal would already seem reached.
    player.Character().Motion().Warp({2, 0, 0});
    PlainUnit& enemy = Fighter("loner", {2, 0, 8});
    Equip(enemy, "three_taps");
    // Walking up and starting the attack must fit in 6 seconds from a start 6 units away.
    ASSERT_TRUE(RunUntil([&] { return StateIs(enemy, UnitStates::Attack()); }, 6));
    EXPECT_LE(Engine::Distance(enemy.Position(), player.Position()), enemy.parameters.attackDistance + 0.01f);

    // Put back into combat, so that the change to moving can come only from losing sight of the
    // target.
    enemy.ForceChangeState(UnitStates::CombatEnemy(), std::make_shared<CombatEnemyStateData>());
    enemy.IsTargetVisible = false;
    // One frame is enough: the state looks at visibility on its next update and does not finish a
    // plan first.
    Step();
    EXPECT_TRUE(StateIs(enemy, UnitStates::Move()));
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
