/*
 * Checks how a unit's maxima follow from a stat container and how blows lower its health. The
 * fixture registers base stats under one owner and sets the vitals up from them, so a test starts
 * at 150 health and 30 mana. After a stat or buff changes, RecomputeFrom carries it into the
 * vitals; ResetUnit then refills them and keeps the buffs, while StartAfresh drops the buffs too.
 */
#include "engine/reactive/Lifetime.h"
#include "legacy/units/UnitVitals.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Content::Scripts::Units;
using namespace Content::Scripts::Stats;
using Outcome = UnitVitals::DamageOutcome;
using Parameters::AttackTypes;

class UnitVitalsTest : public EngineTest {
protected:
    UnitVitalsTest()
    {
        // Five stamina add 50 to the 100 health, and one intelligence adds 10 to the 20 mana.
        // StartAfresh reads the container, so it has to come after these.
        Base(StatParameters::Health, 100);
        Base(StatParameters::Stamina, 5);
        Base(StatParameters::Mana, 20);
        Base(StatParameters::Intelligence, 1);
        stats.RegisterAdditivePercentValue(owner, StatParameters::MeleeResistPercent, 20, StatInfos::Initial());
        vitals.StartAfresh(stats);
    }

    // A value given its own lifetime ends with it, so a test can withdraw a boost and leave the
    // owner's stats standing.
    void Base(StatParameters key, double value, const Engine::Lifetime* lifetime = nullptr)
    {
        stats.RegisterBaseValue(lifetime ? *lifetime : owner, key, value, StatInfos::Initial());
    }

    const Engine::LifetimeController owner;
    // Built from owner, so it must stay declared below it.
    StatContainer<StatParameters> stats{owner, StatParametersUtils::GetBoostOutputType};
    UnitVitals vitals;
};

TEST_F(UnitVitalsTest, StaminaAndIntelligenceRaiseTheMaximaAndALowerMaximumCutsOnlyWhatIsAbove)
{
    EXPECT_EQ(vitals.MaxHealth(), 150);
    EXPECT_EQ(vitals.MaxMana(), 30);
    EXPECT_EQ(vitals.Health(), 150);
    EXPECT_EQ(vitals.Mana(), 30);

    // A stamina boost that ends lowers the maximum: the full health is cut down, a low mana is kept.
    Engine::LifetimeController boost;
    Base(StatParameters::Stamina, 3, &boost.GetLifetime());
    vitals.RecomputeFrom(stats);
    vitals.SetHealth(170);
    vitals.SetMana(5);
    boost.Dispose();
    vitals.RecomputeFrom(stats);
    EXPECT_EQ(vitals.Health(), 150);
    EXPECT_EQ(vitals.Mana(), 5);

    vitals.ResetUnit();
    EXPECT_EQ(vitals.Mana(), 30);
}

TEST_F(UnitVitalsTest, ABlowLosesItsTypesResistUnlessItIsPure)
{
    // Resists add up before they cut the blow: melee has 20 percent from the stats, so with a 0.5
    // buff 70 percent of 50 is lost and 15 gets through, leaving 135. The last row sums to 1.2 and
    // still does not heal.
    const struct {
        AttackTypes type;
        bool pure;
        float buffResists;
        double left;
    } cases[] = {
        {AttackTypes::Melee, false, 0, 110},    {AttackTypes::Melee, true, 0, 100},
        {AttackTypes::Unknown, false, 0, 100},  {AttackTypes::Control, false, 0.5f, 125},
        {AttackTypes::Melee, false, 0.5f, 135}, {AttackTypes::Melee, false, 1.f, 150},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.type) << " pure " << each.pure << " buffs "
                                        << each.buffResists);
        vitals.buffParametersAdditive = {each.buffResists, 0};
        vitals.RecomputeFrom(stats);
        vitals.ResetUnit();
        EXPECT_EQ(vitals.TakeDamage(50, each.type, each.pure), Outcome::Hurt);
        EXPECT_NEAR(vitals.Health(), each.left, 1e-4);
    }
}

TEST_F(UnitVitalsTest, AnOverkillLeavesExactlyNothingAndAnImmortalUnitFeelsNothing)
{
    EXPECT_EQ(vitals.TakeDamage(1000, AttackTypes::Melee, true), Outcome::Died);
    EXPECT_EQ(vitals.Health(), 0);

    vitals.ResetUnit();
    vitals.IsImmortal = true;
    EXPECT_EQ(vitals.TakeDamage(1000, AttackTypes::Melee, true), Outcome::Ignored);
    EXPECT_EQ(vitals.Health(), 150);
}

TEST_F(UnitVitalsTest, SetupForgetsTheBuffsOfAnEarlierLife)
{
    // The damage taken below makes the refill by StartAfresh visible.
    vitals.buffParametersAdditive = {0.3f, -10};
    vitals.RecomputeFrom(stats);
    vitals.TakeDamage(100, AttackTypes::Unknown, false);

    vitals.StartAfresh(stats);
    EXPECT_FLOAT_EQ(vitals.parameters.attackResist.control, 0);
    EXPECT_EQ(vitals.parameters.strength, 0);
    EXPECT_EQ(vitals.Health(), 150);
}

} // namespace
} // namespace Testing
