/*
 * Checks BigDouble, GameTime and the formula classes: arithmetic at the limits, text in both
 * directions, MessagePack output and evaluation. Most tests run a table of inputs and expected
 * values. Formulas take their variables from a FormulaContext, which can have a parent and a
 * fallback for unknown names, while formula lists keep the levels they have evaluated.
 */
#include "foundation/core/Formula.h"
#include "foundation/services/BigString.h"
#include "foundation/services/NumericsFormatters.h"
#include "support/EngineTest.h"

#include <climits>

namespace Quillmore::Numerics {

// GoogleTest finds this through the argument's namespace, so it has to stay outside the unnamed
// namespace below.
void PrintTo(const BigDouble& value, std::ostream* out)
{
    *out << value.numerator << 'e' << value.exponent;
}

namespace {

using namespace ExpressionParser;
using Engine::MessagePack::Reader;
using Engine::MessagePack::Writer;
using ::testing::ElementsAre;
using NumericsTest = Testing::EngineTest;
using Big = BigDouble;

TEST_F(NumericsTest, BigDoubleArithmeticNormalisesAndSurvivesZeroAndTheExtremes)
{
    ExpectError("Trying to create BigDouble from Infinity");
    const Big largest(1, Saturating::Highest);
    // Numerators are brought to one digit before the point: 0.5 becomes 5e-1, and 5 + 5 becomes
    // 1e1. One below a millionth makes the whole value zero whatever its exponent. A term 20
    // powers smaller is lost in a sum, division by zero gives zero, and a product past the highest
    // exponent stays at the largest value.
    const std::pair<Big, Big> cases[] = {
        {Big::Create(0.000000999, 5), Big::Zero},
        {Big(-10), {-1, 1}},
        {Big(0.5), {5, -1}},
        {Big(5) + Big(5), {1, 1}},
        {Big(1) + Big(1, 20), {1, 20}},
        {Big::Zero - Big(2, 40), {-2, 40}},
        {Big::Zero * Big(1, -5), Big::Zero},
        {Big::Zero / Big(1, 5), Big::Zero},
        {Big(1) / Big::Zero, Big::Zero},
        {largest * largest, largest},
        {Big::Pow(2, 2000), {1.1481306, 602}},
        {Big::Pow(2, -30), {9.313226, -10}},
        {Big::Pow(Big::Zero, 0), 1},
        {Big::Pow(Big::Zero, 3), Big::Zero},
        {Big::Round(2.5), 2},
        {Big::Floor(-2.5), -3},
        {Big::Ceiling({1.23456, 7}), {1.23456, 7}},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    // Values this close count as equal, so both comparisons hold.
    EXPECT_TRUE(Big(1.0000005, 3) >= Big(1, 3) && Big(1.0000005, 3) <= Big(1, 3));
    // Among negatives the larger exponent is the smaller number: -1000 comes before -990.
    EXPECT_TRUE(Big(-1, 3) < Big(-9.9, 2) && Big(-9.9, 2) < Big::Zero && Big::Zero < Big(1, -300));
    // The conversion to int stops at the limit, while the one to float throws, as 1e39 is past its
    // range.
    EXPECT_EQ(Big(1, 30).RoundToIntUnsafe(), INT_MAX);
    EXPECT_THROW(Big(1, 39).ToFloatOrThrow(), std::overflow_error);
}

TEST_F(NumericsTest, BigDoubleTexts)
{
    // The first text must parse back to the same value; the short one keeps three digits and may
    // lose the rest. 1.5e29 is 150 times 1e27, hence 150ee. Suffixes end with zz at 1e90, after
    // which the exponent is printed.
    const std::tuple<Big, const char*, const char*> cases[] = {
        {Big::Zero, "0", "0"},        {{4.567, 0}, "4.567", "4.57"},       {1234.5, "1234.5", "1.23K"},
        {{1.5, 4}, "15000", "15.0K"}, {{9.999, 5}, "999900", "1000K"},     {{1.5, 29}, "1.5E+29", "150ee"},
        {{1.5, -40}, "1.5E-40", "0"}, {{-1.5, 90}, "-1.5E+90", "-1.50zz"}, {{1.5, 93}, "1.5E+93", "1.50e93"},
    };
    for (const auto& [value, text, shortText] : cases) {
        EXPECT_EQ(value.ToString(), text);
        EXPECT_EQ(Big::Parse(text), value);
        EXPECT_EQ(BigString::ToString(value), shortText);
    }
    // The comma is a decimal mark here, and spaces around the number are ignored.
    EXPECT_EQ(Big::Parse(" 1,5e2 "), Big(150));
    EXPECT_THROW(Big::Parse("1E"), std::invalid_argument);
}

TEST_F(NumericsTest, GameTimeParsesStrictlyAndStaysInItsYears)
{
    GameTime time;
    ASSERT_TRUE(GameTime::TryParse("2024-02-29 10:20", time));
    EXPECT_EQ(time.AddSeconds(0.5).ToRoundTripIso(), "2024-02-29T10:20:00.5000000Z");
    EXPECT_EQ(time.Date().ToIso(), "2024-02-29T00:00:00Z");
    // Sums past either end stop there: at the last second of 9999, or at the default GameTime,
    // which is the earliest.
    EXPECT_EQ(time.AddSeconds(1e300).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(time.AddSeconds(-1e300), GameTime());

    for (const char* bad : {"2025-02-29 10:20", "2025-03-01", "2025-03-01 24:00", "2025-03-01 10:20:30", ""})
        EXPECT_FALSE(GameTime::TryParse(bad, time)) << bad;
    // A failed parse resets its output; it held a valid date before the loop.
    EXPECT_EQ(time, GameTime());
}

TEST_F(NumericsTest, MessagePackFormsAndRoundTrips)
{
    const auto at = [](const char* iso) { return GameTime::ParseIso(iso).value(); };
    Writer exact;
    // 2 is written as a number, but 1e40 is past the range of float and goes out as the text
    // 1E+40.
    BigDoubleFormatter::Serialize(exact, 2);
    BigDoubleFormatter::Serialize(exact, {1, 40});
    GameTimeFormatter::Serialize(exact, at("1970-01-01T00:00:01Z"));
    EXPECT_THAT(exact.Bytes(), ElementsAre(0xca, 0x40, 0, 0, 0, 0xa5, '1', 'E', '+', '4', '0', 0xd6, 0xff, 0, 0, 0, 1));

    const std::vector<Big> numbers{Big::Zero, {1.5, 10}, {-1.5, 40}};
    // The samples take in the earliest time, a fraction of seven digits and a moment before 1970.
    const std::vector<GameTime> times{{}, at("2025-03-01T10:20:30.1234567Z"), at("1969-12-31T23:59:59.5Z")};
    Writer writer;
    BigDoubleArrayFormatter::Serialize(writer, numbers);
    GameTimeArrayFormatter::Serialize(writer, times);
    GameTimeArrayFormatter::Serialize(writer, std::nullopt);

    Reader reader(writer.Bytes());
    EXPECT_EQ(BigDoubleArrayFormatter::Deserialize(reader), numbers);
    EXPECT_EQ(GameTimeArrayFormatter::Deserialize(reader), times);
    // The failing read is made on a copy, so the real reader still stands at the nil, which the
    // array formatter then reads as no array.
    Reader atNil = reader;
    EXPECT_THROW(BigDoubleFormatter::Deserialize(atNil), std::runtime_error);
    EXPECT_EQ(GameTimeArrayFormatter::Deserialize(reader), std::nullopt);
    // Everything written has been read by now, so this read runs past the end.
    EXPECT_THROW(GameTimeFormatter::Deserialize(reader), Engine::MessagePack::Error);
}

TEST_F(NumericsTest, IntegerFormulas)
{
    FormulaContext<int> context;
    // Powers group from the right and bind tighter than the sign: -(2 ^ 8) is -256. Dividing by
    // zero gives 0, and the remainder by zero gives the left side. Sums wrap around on overflow,
    // but a power stops at INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {"1 + 2 * 3 - 4 - 1", 2},
        {"-2 ^ 2 ^ 3", -256},
        {"7 / 0", 0},
        {"7 % 0", 7},
        {"-7 % 2", -1},
        {"2147483647 + 1", INT_MIN},
        {"(-2147483647 - 1) / -1", INT_MIN},
        {"2 ^ 40", INT_MAX},
        {"log(125, 5) + LOG10(1e3)", 6},
        {"1 <= 2 && !(2 == 3) || 0", 1},
        {"if(1 > 2, 5, max(6, min(7, 8)))", 7},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(FormulaInt(text).Calc(context), value) << text;

    for (const std::string bad : {"1 +", "(1", "1 2", "1.5", "nobody", "round(1, 2)"})
        EXPECT_THROW(FormulaInt(bad).Calc(context), ExpressionError) << bad;
    // Nesting this deep has to end in an ExpressionError rather than use up the stack.
    EXPECT_THROW(FormulaInt(std::string(100'000, '(')).Calc(context), ExpressionError);
    EXPECT_THROW(FormulaInt().Calc(context), EmptyFormulaError);
    // Parentheses around a plain number make it negative, and the comma separates thousands,
    // unlike in BigDouble::Parse.
    EXPECT_EQ(ExpressionParserInt::Parse(" (1,200.00) "), -1200);
}

TEST_F(NumericsTest, FormulasReadTheirContextsVariablesAtEachEvaluation)
{
    Big gold = 7;
    const auto parent = std::make_shared<FormulaContext<Big>>();
    parent->RegisterVariable("gold", [&] { return gold; });
    // The fallback answers for names the parent doesn't know. "gold" must come from the parent, or
    // the first comparison would be 1e50 with itself and hold.
    FormulaContext<Big> context(parent, [](const std::string&) { return [] { return Big(1, 50); }; });
    const FormulaPredicate rich("gold >= anything");

    // A BigDouble remainder is not negative: -7 % 2 gives 1, where the integer formulas give -1.
    EXPECT_EQ(FormulaBigDouble("-gold % 2").Calc(context), Big(1));
    EXPECT_FALSE(rich.Calc(context));
    // The variable is read through a reference, so the predicate sees the new amount without being
    // parsed again.
    gold = {1, 60};
    EXPECT_TRUE(rich.Calc(context));
}

TEST_F(NumericsTest, FormulaListRepeatsItsLastTextAndKeepsEvaluatedLevels)
{
    FormulaFloatList costs({"10", "20", "1.5 * n"});
    // Index 7 has no text of its own and uses the last one with n = 7: 1.5 * 7.
    EXPECT_EQ(costs[7], 10.5f);
    costs.Expressions() = {"0"};

    // Levels 1 and 2 keep 20 and 3 though never read before, as levels with their own text are
    // evaluated on construction. Level 7 was kept when it was read; level 3 is new and uses the
    // replaced text.
    EXPECT_THAT(std::vector({costs[1], costs[2], costs[3], costs[7]}), ElementsAre(20, 3, 0, 10.5f));
    EXPECT_THROW(costs[-1], std::out_of_range);
    EXPECT_THROW(FormulaIntList()[0], EmptyFormulaError);
    EXPECT_THROW(FormulaIntList({"1", "m"}), ExpressionError);
}

} // namespace
} // namespace Quillmore::Numerics
