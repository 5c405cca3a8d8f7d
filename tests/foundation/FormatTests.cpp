/*
 * Compares numbers, durations, masked text and localized text with the exact strings the
 * formatting helpers return. Most cases are pairs of a call and its text, handed to ExpectTexts.
 * The argument types matter throughout: an int or a bool after the number, or a float in place of
 * a double, picks a different overload with its own rounding.
 */
#include "engine/core/Time.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/text/LongExtension.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Vardello {
namespace {

using namespace FormatUtils;
using FormatTest = Testing::EngineTest;

void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases)
{
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(FormatTest, NumbersAreCutByDefaultAndRoundedToEvenWithDecimalsInBothPrecisions)
{
    // A count of -1 stands for the default, which cuts to three digits: 1999 gives 1.99K. Zeros
    // stay only when something was cut, so 1000.5 gives 1.00K but 1e6 gives 1M. With a count,
    // halves go to the even digit (2.5 to 2), and a value rounded up to 1000 keeps its suffix.
    const std::tuple<double, int, const char*> cases[] = {
        {0, 2, "0"},           {0.123, -1, "0.12"},   {12.75, -1, "12.7"},  {999.99, -1, "999"}, {999.99994, -1, "999"},
        {1000.5, -1, "1.00K"}, {-1234, -1, "-1.23K"}, {1500, -1, "1.5K"},   {1999, -1, "1.99K"}, {10050, -1, "10.0K"},
        {999999, -1, "999K"},  {1e6, -1, "1M"},       {2.5e12, -1, "2.5T"}, {1e15, -1, "1aa"},   {0.123, 1, "0.1"},
        {0.5, 0, "0"},         {1500, 0, "2K"},       {2500, 0, "2K"},      {1234, 1, "1.2K"},   {999960, 1, "1000K"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(Format(value, decimals), text);
        EXPECT_EQ(Format(static_cast<float>(value), decimals), text);
    }
}

TEST_F(FormatTest, NumbersPastTheSuffixesStillPrint)
{
    // Suffixes run in steps of three powers from aa at 1e15 to qq at 1e63. Beyond that an error is
    // logged and the power is printed, still a multiple of three: 1.5e307 becomes 15e306.
    ExpectError("1.5e+66");
    ExpectTexts({{Format(2e63), "2qq"},
                 {Format(1.5e66), "1.5e66"},
                 {Format(1.5e307, true), "15e306"},
                 {Format(NAN), "NaN"},
                 {Format(-INFINITY, 1), "-∞"},
                 {NiceNumber(INFINITY), "∞"}});
}

TEST_F(FormatTest, TieredAndNiceNumbersRound)
{
    // The bool is not a count of decimals: 12.5 with true gives 13, where a count of 1 would keep
    // the half.
    ExpectTexts({{Format(12.5, true), "13"},
                 {Format(12345.f, true), "12.3K"},
                 {Format(1999999.0, false), "2M"},
                 {Format(999999.0, false), "1000K"},
                 {NiceNumber(0.26f), "0.3"},
                 {NiceNumber(1234567), "1.23M"}});

    const auto circled = [](double v) {
        return std::array{CircleNumberEasy(v), CircleNumber(v), CircleNumberStrong(v)};
    };
    EXPECT_THAT(circled(137), ::testing::ElementsAre(135, 140, 140));
    EXPECT_THAT(circled(7777), ::testing::ElementsAre(7800, 8000, 8000));
    EXPECT_THAT(circled(-2.5), ::testing::Each(-2));
    // The last two differ only in type: 57 gives 55 as a double and 50 as a float.
    EXPECT_THAT((std::array<double, 3>{MakeItCute(5.0), MakeItCute(57.0), MakeItCute(57.f)}),
                ::testing::ElementsAre(3, 55, 50));
}

TEST_F(FormatTest, Durations)
{
    // TimeString shows at most two units and rounds fractions up, 2.1 to 3s. TimeStringS leaves
    // whole days out, so 90061 s, a day and 3661 s, reads 01:01:01.
    ExpectTexts({{TimeString(-30), "-30s"},
                 {TimeString(60), "1m 0s"},
                 {TimeString(3600), "1h"},
                 {TimeString(86399), "23h 59m"},
                 {TimeString(86400), "1d 0h"},
                 {TimeString(2.1f), "3s"},
                 {TimeStringS(3599), "59:59"},
                 {TimeStringS(86400), "00:00"},
                 {TimeStringS(90061), "01:01:01"},
                 {TimeStringS(-65), "-01:05"}});
}

TEST_F(FormatTest, CountdownsRunToTheEndOfTheStampsPeriod)
{
    using namespace Features::Utils;
    // At 7300 s the second period of 7200 is running and ends at 14400, which leaves 7100 s, or
    // 01:58:20. A stamp of 7199 belongs to the period before and needs a refresh; a period of zero
    // never does.
    Engine::Time::SimulateUtcFrom(Engine::Time::UtcTime(std::chrono::seconds(7300)));

    EXPECT_TRUE(LongExtension::NeedRefresh(7199, 7200));
    EXPECT_FALSE(LongExtension::NeedRefresh(7200, 7200) || LongExtension::NeedRefresh(0, 0));
    ExpectTexts({{LongExtension::CooldownString(7250, 7200), "01:58:20"},
                 {LongExtension::CooldownString(7250, 7200, 2), "118:20"},
                 {LongExtension::TimeString(100, 90000, 40), "25:01:00"},
                 {LongExtension::BuildingString(100, 3600, 100), "1 h 0 m"}});
}

TEST_F(FormatTest, MaskingCountsCharactersAndKeepsPunctuation)
{
    // Each Cyrillic letter gives one mark although it takes two bytes, and '$' is masked as it is
    // no punctuation. The expected text is split because two question marks and an exclamation
    // mark in a row can be read as a trigraph.
    EXPECT_EQ(Obfuscate("Бой 2: «go» — $5!"), "??? ?: «??» — ?"
                                              "?!");
}

TEST_F(FormatTest, MissingKeyStandsInForItsTextAndIsStillFilled)
{
    using namespace LocalizationUtils;
    std::string text = "stale";
    EXPECT_FALSE(HasLocalization("{goal}", text) || HasLocalization(""));
    // The output is emptied even when the key is missing, so no stale text is left in it.
    EXPECT_EQ(text, "");
    EXPECT_EQ(Localize("{goal}"), "{goal}");
    // A named argument also keeps its position: 5 fills both {goal} and {0}.
    EXPECT_EQ(Localize("{1} {goal}/{0}", Named("goal", 5), "of"), "of 5/5");
}

} // namespace
} // namespace Vardello
