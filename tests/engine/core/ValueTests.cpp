/*
 * Checks the engine's small value helpers: number and text formatting, hashes, rounding and
 * rotations, random streams, JSON and asset nodes. Most tests run a table of inputs and exact
 * expected results through one function. Two rounding rules live side by side here: formatted text
 * rounds ties away from zero, while conversion to an integer rounds them to even. Text that can't
 * be filled in or understood is generally expected to come back as it stands.
 */
#include "engine/core/Assets.h"
#include "engine/core/Curve.h"
#include "engine/core/Localisation.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(NumberPatterns, RoundTiesAwayFromZero)
{
    // Rounding works on the decimal digits a number prints with. The double nearest to 1.005 lies
    // slightly below it, yet the result is 1.01. A negative that rounds to zero loses its sign, as
    // -0.004 does under F1, and a pattern that isn't understood, such as F-1, comes back as text.
    const std::tuple<double, const char*, const char*> cases[] = {
        {2.5, "0", "3"},
        {-2.5, "F0", "-3"},
        {1.005, "0.##", "1.01"},
        {2, "0.##", "2"},
        {999.96, "0.#", "1000"},
        {0.004, "0.##", "0"},
        {-0.004, "F1", "0.0"},
        {7, "00", "07"},
        {7, "D3", "007"},
        {1234567.8, "N0", "1,234,568"},
        {0.125, "P0", "13%"},
        {0.5, "x0.0s", "x0.5s"},
        {1e20, "0", "100000000000000000000"},
        {1.25, "+0.0;-0.0;0.0", "+1.3"},
        {-1.25, "+0.0;-0.0;0.0", "-1.3"},
        {-0.01, "+0.0;-0.0;0.0", "0.0"},
        {NAN, "F1", "NaN"},
        {1.5, "F-1", "F-1"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), expected) << value << " as " << pattern;
    // As a double, 0.35f is about 0.34999999 and would round to 0.3, so a float must be rounded
    // from its own short digits.
    EXPECT_EQ(FormatNumber(0.35f, "F1"), "0.4");
    // The two letters take four bytes in UTF-8; a width counted in bytes would add no padding.
    EXPECT_EQ(PadLeft("да", 4), "  да");
}

TEST(NumberPatterns, GeneralFormsKeepSignificantDigitsOrTheShortestRoundTrip)
{
    // Under G3, 999.999 rounds up to 1000, which has more than three digits before the point and
    // so turns to an exponent. Without a precision, 1e14 still prints in full and 1e15 doesn't. A
    // pattern made only of # prints nothing for zero.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1.234567, "G3", "1.23"},
        {12.345, "G3", "12.3"},
        {999.999, "G3", "1E+03"},
        {123456, "G3", "1.23E+05"},
        {0.0456, "G2", "0.046"},
        {0.125, "G2", "0.13"},
        {-0.5, "G1", "-0.5"},
        {0.96, "G1", "1"},
        {0.00001, "G1", "1E-05"},
        {0.1 + 0.2, "G", "0.30000000000000004"},
        {1e14, "R", "100000000000000"},
        {1e15, "", "1E+15"},
        {0.0001, "G", "0.0001"},
        {-0.0, "G", "0"},
        {0.123456, "0.#####", "0.12346"},
        {2, "0.#####", "2"},
        {1.234, "##0.##", "1.23"},
        {0, "##0.##", "0"},
        {0, "##.##", ""},
        {0.5, "##.##", ".5"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), expected) << value << " as " << pattern;
    // Floats keep their own shortest digits and switch to an exponent at 1e7, far earlier than
    // doubles.
    const std::pair<float, const char*> floats[] = {{0.1f + 0.2f, "0.3"}, {1234567.f, "1234567"}, {1e7f, "1E+07"}};
    for (const auto& [value, expected] : floats)
        EXPECT_EQ(FormatNumber(value, "G"), expected);
}

TEST(NumberPatterns, ComposeFillsPlaceholdersByPositionAndPattern)
{
    // The last row holds the edge cases: doubled braces become single ones, while a position
    // without an argument, a name and a lone brace stay as written.
    const std::pair<std::string, const char*> cases[] = {
        {Compose("HP: {0:F0}/{1:F0}\nGold: {2:F1}", {99.5, 100, 12.25f}), "HP: 100/100\nGold: 12.3"},
        {Compose("[E] Отдохнуть (-{0} EN, +{1:F0} HP)", {5, 12.5}), "[E] Отдохнуть (-5 EN, +13 HP)"},
        {Compose("{0:0.#}/{1:0.#}", {2.25, 10}), "2.3/10"},
        {Compose("{0:00}%", {7.0}), "07%"},
        {Compose("{0:##.##}", {0.0}), ""},
        {Compose("{0} | {1}", {"Available", 0.1 + 0.2}), "Available | 0.30000000000000004"},
        {Compose("{0} {1} {0}", {true, 1LL << 60}), "True 1152921504606846976 True"},
        {Compose("{{0}} {2} {x} {", {1}), "{0} {2} {x} {"},
    };
    for (const auto& [composed, expected] : cases)
        EXPECT_EQ(composed, expected);
}

TEST(StableHashes, AreTheKnownFnv1aValuesAndServeAsConstants)
{
    // Being constexpr, this makes the build fail if the hash can't be computed at compile time;
    // the comparison below then checks that a string joined at run time gives the same key.
    constexpr std::int32_t key = StableHash("ShotSystemSoftLock");
    // The last text has bytes above 0x7F, which must be mixed in as unsigned values; sign
    // extension would change the hash.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"", 0x811C9DC5u},
        {"a", 0xE40C292Cu},
        {"foobar", 0xBF9CF968u},
        {"\xD0\x96", 0x79C348DBu},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(StableHash(text)), expected) << text;
    EXPECT_EQ(StableHash(std::string("ShotSystem") + "SoftLock"), key);
    EXPECT_NE(StableHash("ab"), StableHash("ba"));
}

TEST(Maths, RoundsTiesToEvenAndSaturates)
{
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // Converting a double that is out of range, or NaN, to an int is undefined in C++, so the
    // helpers must settle these cases before they cast.
    EXPECT_EQ(RoundToInt(1e300), INT_MAX);
    EXPECT_EQ(FloorToInt(NAN), 0);
}

TEST(Maths, RotationsAreLeftHanded)
{
    EXPECT_LT(Distance(Euler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-6f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * Axis::Forward, -Axis::Up), 1e-6f);
    EXPECT_LT(Distance(ToEuler(Euler(20, 250, 70)), {20, 250, 70}), 1e-3f);
    // Yaw is given from 0 to 360 degrees, so facing -x is 270 and not -90.
    EXPECT_NEAR(Yaw(LookRotation({-1, 0, 0})), 270, 1e-3);
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-3);
    EXPECT_NEAR(Yaw(RotateTowards({}, Euler(0, 90, 0), 30)), 30, 1e-3);
    // 1.5 is a quarter of the way from 1 to 3, and a quarter of the way from 10 to 20 is 12.5.
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
}

TEST(RandomNumbers, ExcludeTheUpperIntegerAndRepeatBySeed)
{
    // Two streams with the same seed must stay in step, which needs each to keep its own state.
    RandomStream stream(5), twin(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = stream.Range(-1, 2);
        EXPECT_EQ(value, twin.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, ::testing::ElementsAre(-1, 0, 1));
}

TEST(JsonValues, KeepTheirOrderAndAlwaysPrintAsValidJson)
{
    // The repeated key keeps its first place but takes the last value, 2.
    Json json = Json::Parse(R"({"z":1,"a":[true,null,75.0,"\n\u0001é"],"z":2})");
    // JSON has no NaN and needs valid UTF-8, so NaN is printed as a string and the stray byte as
    // the replacement character.
    json.Set("f", 0.1f).Set("nan", NAN).Set("bad", "a\xFF");
    EXPECT_EQ(json.Dump(), R"({"z":2,"a":[true,null,75.0,"\n\u0001é"],"f":0.1,"nan":"NaN","bad":"a�"})");
    EXPECT_EQ(Json::Parse(R"({"a":[1],"b":{}})").Dump(2), "{\n  \"a\": [\n    1\n  ],\n  \"b\": {}\n}");
    // The 100,000 open brackets must end in an error and not use up the stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(100000, '[')})
        EXPECT_THROW(Json::Parse(text), JsonError);
}

TEST(AssetNodes, NameTheFileAndPlaceOfAMistake)
{
    const AssetNode unit = AssetNode(Json::Parse(R"({"units":[{"hp":"lots"}]})"), "units.json")["units"].Items()[0];
    EXPECT_THAT([&] { unit.Get<float>("hp"); },
                ThrowsMessage<AssetError>(StrEq("units.json: units[0].hp: expected a number")));
    // The path names the node that holds the key, not the key itself, as the message quotes the
    // key separately.
    EXPECT_THAT([&] { unit.AllowOnly({"health"}); },
                ThrowsMessage<AssetError>(StrEq("units.json: units[0]: unknown key \"hp\"")));
    EXPECT_EQ(unit.Get("speed", 2.f), 2);
}

TEST(Placeholders, AreFilledByPositionOrName)
{
    // The first argument looks like a placeholder itself. It must come out as {1} and not as Rick,
    // so text that has been filled in isn't scanned again.
    const Localisation::Argument arguments[] = {{"{1}"}, {"Rick", "who"}};
    EXPECT_EQ(Localisation::Format("{0} {who} {1} {2} {{0}} {", arguments), "{1} Rick Rick {2} {0} {");
}

} // namespace
