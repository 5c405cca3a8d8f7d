/*
 * Pins the numbers by which a crowd member is ranked against a target, and the ring sizes and
 * limits that go with them. A fake member offers plain fields in place of a live unit, and a table
 * turns each row into one member whose priority is compared with a sum worked out by hand. The
 * fake reports moments as the engine clock minus an age, so a row says how long ago something
 * happened, not when.
 */
#include "engine/core/Time.h"
#include "legacy/models/balance/Balance.h"
#include "support/EngineTest.h"

namespace Content::Scripts::Balance {
namespace {

using Units::UnitGroupFlags;

/// A unit as the ranking sees it, with its times given as seconds before now.
struct FakeMember final : ICrowdMember {
    Engine::Vec3 position{};
    double attackDistance = 4;
    double health = 100;
    double maxHealth = 100;
    UnitGroupFlags group = UnitGroupFlags::Light;
    float sinceAttack = 100;
    float sinceComboAvailable = 0;
    bool attacking = false;
    bool comboAvailable = true;

    Engine::Vec3 Position() const override { return position; }
    double AttackDistance() const override { return attackDistance; }
    double Health() const override { return health; }
    double MaxHealth() const override { return maxHealth; }
    // Exact equality, not a bit test: asking a Light member about Light and Heavy combined answers
    // false.
    bool IsInGroup(UnitGroupFlags flags) const override { return flags == group; }
    float LastAttackTime() const override { return Engine::Time::Now() - sinceAttack; }
    float LastComboAvailableTime() const override { return Engine::Time::Now() - sinceComboAvailable; }
    bool IsInAttackState() const override { return attacking; }
    // Fails the test if the ranking asks about a unit other than expectedTarget, which is null
    // until a test fills it in. The check is by address, so an equal copy would not pass.
    bool HasComboAvailableAgainst(const ICrowdMember& target) const override
    {
        EXPECT_EQ(&target, expectedTarget);
        return comboAvailable;
    }
    const ICrowdMember* expectedTarget = nullptr;
};

class CrowdBalanceTest : public Testing::EngineTest {
protected:
    CrowdBalanceTest() { RunFor(1); }
};

TEST_F(CrowdBalanceTest, PriorityBlendsClosenessHealthWeightRestAndWaiting)
{
    const struct {
        const char* what;
        float distance;
        // Out of a maximum of 100. At 15 the health term is (0.15 / 0.3)^3 = 0.125 and the whole
        // sum is also cut to 0.3 of itself; at 25 the term is 0.579 and nothing is cut.
        double health;
        UnitGroupFlags group;
        float sinceAttack, sinceComboAvailable;
        bool warmUp, attacking, comboAvailable;
        float expected;
    } cases[] = {
        {"attacking wins whatever else", 30, 5, UnitGroupFlags::Light, 0, 0, false, true, false, 1},
        {"no usable combo", 0, 100, UnitGroupFlags::Heavy, 100, 100, true, false, false, 0},
        {"heavy, whole, at the target, rested and long waiting", 0, 100, UnitGroupFlags::Heavy, 2, 15, false, false,
         true, 1},
        // 0.5 * 0.15 + 0.5 + 0.03 + 0 + 0.15
        {"light, halfway in, just attacked", 2, 100, UnitGroupFlags::Light, 0, 0, false, false, true, 0.755f},
        // (0.15 + 0.125 * 0.5 + 0.06 + 0.05 + 0.05 + (0.5 * 0.15 + 0.15)) * 0.3
        {"medium, badly hurt, warmed up, waited 10 s", 0, 15, UnitGroupFlags::Medium, 100, 10, true, false, true,
         0.5975f * 0.3f},
        // (0 + 0.5 + 0.03 + 0.05 + 0.15) * 0.4
        {"beyond the attack distance and far", 5, 100, UnitGroupFlags::Light, 100, 0, false, false, true, 0.73f * 0.4f},
        // (0.15 + (0.25 / 0.3)^3 * 0.5 + 0.03 + 0.05 + 0.15): tired but not cut
        {"tired", 0, 25, UnitGroupFlags::Light, 100, 0, false, false, true, 0.38f + 0.5787037f * 0.5f},
    };
    FakeMember target;
    target.position = {10, 0, 10};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        FakeMember member;
        // The offset lies along one axis, so the distance is the row's own number: 2 against an
        // attack distance of 4 is halfway in.
        member.position = target.position + Engine::Vec3(0, 0, each.distance);
        member.health = each.health;
        member.group = each.group;
        member.sinceAttack = each.sinceAttack;
        member.sinceComboAvailable = each.sinceComboAvailable;
        member.attacking = each.attacking;
        member.comboAvailable = each.comboAvailable;
        member.expectedTarget = &target;
        EXPECT_NEAR(Balance::Crowd::GetCrowdMemberPriority(target, member, each.warmUp), each.expected, 1e-5f);
    }
}

TEST_F(CrowdBalanceTest, TheInnerRingFollowsTheTargetAndTheOuterIsFixed)
{
    FakeMember target;
    target.attackDistance = 4;
    EXPECT_EQ(Balance::Crowd::GetInnerRadius(target), 4.f);
    target.attackDistance = 2.5;
    EXPECT_EQ(Balance::Crowd::GetInnerRadius(target), 2.5f);
    // The target's attack distance is still 2.5 here, so the 7 does not come from it.
    EXPECT_EQ(Balance::Crowd::GetOuterRadius(target), 7.f);
    EXPECT_EQ(Balance::Crowd::UNITS_PER_FRAME, 20);
    EXPECT_EQ(Balance::Crowd::MIN_ATTACKER_DISTANCE, 3.f);
}

} // namespace
} // namespace Content::Scripts::Balance
