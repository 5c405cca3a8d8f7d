/*
 * Checks how registered stats become the fields of UnitParameters, how buffs change those fields,
 * and how a field is looked up by its stat key. The fixture's Base and Percent fill a stat
 * container, FromStats builds the parameters from it, and Add returns a changed copy. The last
 * test needs no stats and works on the additive part of the buffs alone.
 */
#include "engine/reactive/Lifetime.h"
#include "legacy/units/UnitParameters.h"
#include "support/EngineTest.h"

#include <limits>

namespace Testing {
namespace {

using namespace Content::Scripts::Units::Parameters;
using namespace Content::Scripts::Stats;

class UnitParametersTest : public EngineTest {
protected:
    void Base(StatParameters key, double value) { stats.RegisterBaseValue(owner, key, value, StatInfos::Initial()); }
    void Percent(StatParameters key, double percent)
    {
        stats.RegisterAdditivePercentValue(owner, key, percent, StatInfos::Initial());
    }

    // Must stay declared before stats, which is built from it: members are destroyed in reverse
    // order, so the container goes before its lifetime.
    const Engine::LifetimeController owner;
    StatContainer<StatParameters> stats{owner, StatParametersUtils::GetBoostOutputType};
};

TEST_F(UnitParametersTest, TheStatsFillTheFieldsAndBuffsRaiseBothResists)
{
    Base(StatParameters::Strength, 30);
    Base(StatParameters::ManaRegen, 4);
    // Percent values come out as fractions: 25 becomes a resist of 0.25, and 10 an evasion of 0.1.
    Percent(StatParameters::MeleeResistPercent, 25);
    Percent(StatParameters::EvasionProbability, 10);

    const UnitParameters plain = UnitParameters::FromStats(stats);
    EXPECT_FLOAT_EQ(plain.attackResist.melee, 0.25f);
    EXPECT_NEAR(plain.evasionProbability, 0.1, 1e-6);
    EXPECT_EQ(plain.manaRegen, 4);
    // No stat was registered for this field, so it reads 0.
    EXPECT_EQ(plain.parryTime, 0);

    // The first number goes onto both resists and the second onto strength: 0.25 + 0.1 = 0.35 for
    // melee, 0 + 0.1 = 0.1 for control, and 30 - 12 = 18.
    const UnitParameters buffed = plain.Add({0.1f, -12});
    EXPECT_FLOAT_EQ(buffed.attackResist.melee, 0.35f);
    EXPECT_FLOAT_EQ(buffed.attackResist.control, 0.1f);
    EXPECT_EQ(buffed.strength, 18);
    EXPECT_EQ(buffed.manaRegen, 4);

    EXPECT_EQ(buffed.attackResist[AttackTypes::Melee], buffed.attackResist.melee);
    EXPECT_EQ(buffed.attackResist[AttackTypes::Control], buffed.attackResist.control);
    // An unknown attack type meets no resist, even while a buff raises the other two.
    EXPECT_EQ(buffed.attackResist[AttackTypes::Unknown], 0);
}

TEST_F(UnitParametersTest, AKeyNamesItsFieldAndAnyOtherKeyIsAnError)
{
    // No two values are alike, so a key that read another key's field would return the wrong
    // number and be noticed.
    const struct {
        StatParameters key;
        double value;
    } fields[] = {
        {StatParameters::Health, 1},        {StatParameters::HealthRegen, 2},    {StatParameters::AttackDistance, 3},
        {StatParameters::Strength, 7},      {StatParameters::Agility, 8},        {StatParameters::Stamina, 9},
        {StatParameters::Intelligence, 10}, {StatParameters::Stun, 14},          {StatParameters::HealPrice, 18},
        {StatParameters::Bed, 21},          {StatParameters::Arms, 101},         {StatParameters::Legs, 102},
        {StatParameters::Yakuza, 103},      {StatParameters::GrabAndThrow, 104}, {StatParameters::NonCombatSpeed, 105},
        {StatParameters::CombatSpeed, 106}, {StatParameters::Mana, 107},
    };
    for (const auto& field : fields)
        Base(field.key, field.value);
    // These two stay out of the table because they do not read back as registered: 12 becomes
    // 0.12.
    Percent(StatParameters::EvasionProbability, 12);
    Percent(StatParameters::StunProbability, 13);
    Base(StatParameters::ManaRegen, 108);

    const UnitParameters parameters = UnitParameters::FromStats(stats);
    for (const auto& field : fields)
        EXPECT_EQ(parameters.GetParameterValueByKey(field.key), field.value) << StatParametersUtils::GetName(field.key);
    EXPECT_NEAR(parameters.GetParameterValueByKey(StatParameters::EvasionProbability), 0.12, 1e-6);
    EXPECT_NEAR(parameters.GetParameterValueByKey(StatParameters::StunProbability), 0.13, 1e-6);

    // The stat has a value, 108, but the lookup does not know its key: it reports an error and
    // returns 0.
    ExpectError("can't find parameter value: ManaRegen");
    EXPECT_EQ(parameters.GetParameterValueByKey(StatParameters::ManaRegen), 0);
}

TEST(UnitParametersAdditiveTest, BuffsLowerStrengthByAtMostAHundred)
{
    using Additive = UnitParameters::Additive;
    // Together 60 and 70 would take off 130, and the total is held at -100.
    const Additive combined = Additive::FromStrengthStat(60).Combine(Additive::FromStrengthStat(70));
    EXPECT_EQ(combined.testStrengthDecrease, -100);
    // Resists are simply added. The expected value is the same float sum, so it can be compared
    // exactly.
    EXPECT_EQ((Additive{0.1f, -20}.Combine({0.2f, -30}).allResists), 0.1f + 0.2f);
    // A NaN is not passed on: the result falls to the lower bound, -100.
    EXPECT_EQ(Additive{}.Combine({0, std::numeric_limits<float>::quiet_NaN()}).testStrengthDecrease, -100);
}

} // namespace
} // namespace Testing
