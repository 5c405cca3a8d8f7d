/*
 * Checks the number and text helpers of the legacy code: short numbers, durations, rounding, and
 * prices in several currencies. The number cases are mostly tables of inputs and expected texts,
 * so a new case is a new pair. The price tests cover arithmetic, comparison and rich text; the
 * last one swaps the balance provider, which prices share, and ends by setting one that answers
 * -1.
 */
#include "foundation/services/BigString.h"
#include "legacy/core/MathExtension.h"
#include "legacy/core/Price.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Content::Scripts::Utils {
namespace {

using Extensions::MathExtension::Format;
using Extensions::MathExtension::TimeString;

TEST(MathExtensionTest, ShortNumbersAreCutAndDurationsHaveBlanks)
{
    // Three digits are kept and the rest is cut: 1234567 gives 1.23M and 999.99 gives 999. The
    // small 0.0456 is rounded instead, to 0.046.
    const std::pair<double, const char*> numbers[] = {
        {5, "5"},         {12.345, "12.3"}, {999.99, "999"},    {1000, "1K"},      {1500, "1.5K"},
        {12345, "12.3K"}, {123456, "123K"}, {1234567, "1.23M"}, {0.0456, "0.046"}, {-2500, "-2.5K"},
        {0, "0"},         {1e6, "1M"},      {0.5, "0.5"},
    };
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(Format(value), text) << value;
    EXPECT_EQ(Format(999.99, true), "1000") << "the rounded form";

    // At most two units are shown: 90061 s is 1 d 1 h 1 m 1 s and loses the last two. Zero minutes
    // are left out after hours, but zero seconds are kept after minutes.
    const std::pair<std::int64_t, const char*> durations[] = {
        {90061, "1 d 1 h"}, {3600, "1 h"}, {3660, "1 h 1 m"}, {60, "1 m 0 s"}, {59, "59 s"}, {0, "0 s"},
    };
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(TimeString(seconds), text);
    EXPECT_EQ(TimeString(2.1), "3 s");
    // The same 90061 s drop the day here and leave the clock time.
    EXPECT_EQ(Extensions::MathExtension::TimeStringS(90061), "01:01:01");
    // The older table of suffixes and the live game's one, which the number texts use, name each power alike.
    for (std::size_t power = 0; power < Extensions::MathExtension::digits.size(); ++power)
        EXPECT_EQ(Extensions::MathExtension::digits[power],
                  Quillmore::Numerics::BigString::Suffix(static_cast<std::int64_t>(power) * 3))
            << power;
    EXPECT_EQ(Extensions::MathExtension::digits[21], "qq");

    // Rounding narrows to a float first, so a double just below a half rounds as the half, to even.
    EXPECT_EQ(Extensions::MathExtension::RoundToIntUnsafe(2.5), 2);
    EXPECT_EQ(Extensions::MathExtension::RoundToIntUnsafe(std::nextafter(2.5, 0.0)), 2);
    EXPECT_EQ(Extensions::MathExtension::RoundToIntUnsafe(3.5), 4);
    using DateTime = Quillmore::Numerics::GameTime::DateTime;
    EXPECT_EQ(Extensions::MathExtension::TotalSeconds(DateTime(std::chrono::seconds(1))), 1);
    // 1001500 microseconds are 1001.5 milliseconds, and the fraction is cut.
    EXPECT_EQ(Extensions::MathExtension::TotalMilliseconds(DateTime(std::chrono::microseconds(1001500))), 1001);
}

TEST(PriceTest, ArithmeticKeepsTheOrderOfCurrenciesAndAddsMissingOnesAtZero)
{
    const Price coins("coin", 10);
    const Price gems("gem", 5);
    EXPECT_EQ((coins + gems).Values(), (std::vector<Price::Pair>{{"coin", 10}, {"gem", 5}}));
    // gem is missing on the left, so it starts at 0, and 0 - 5 gives -5.
    EXPECT_EQ((coins - gems).Values(), (std::vector<Price::Pair>{{"coin", 10}, {"gem", -5}}));
    EXPECT_EQ((gems + coins).Currencies(), (std::vector<std::string>{"gem", "coin"})) << "not in the order of the keys";
    EXPECT_EQ((coins + 3.0)["coin"], 13);
    // A plain number is added to the currencies present, and an empty price has none.
    EXPECT_TRUE((Price() + 3.0).Currencies().empty());
    EXPECT_EQ((coins * 2)["coin"], 20);
    EXPECT_TRUE(std::isinf((coins / 0)["coin"]));
    EXPECT_THROW(Price({{"coin", 1}, {"coin", 2}}), std::invalid_argument);
    EXPECT_THROW(coins["gem"], std::out_of_range);

    Price half("coin", 2.5);
    EXPECT_EQ(&half.Round(), &half);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    EXPECT_EQ(half["coin"], 2);
    EXPECT_EQ(Price("coin", 3.5).Round()["coin"], 4);
    EXPECT_EQ(Price("coin", -2.5).Round()["coin"], -2);
}

TEST(PriceTest, EqualityComparesAmountsWhileEqualsComparesIdentity)
{
    const Price a({{"coin", 1}, {"gem", 2}});
    const Price b({{"gem", 2}, {"coin", 1}});
    const Price copy(a);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == copy);
    EXPECT_FALSE(a.Equals(copy));
    EXPECT_TRUE(a.Equals(a));
    EXPECT_TRUE(a != Price("coin", 1));
    // NaN amounts count as equal here, unlike with == on doubles.
    EXPECT_TRUE(Price("coin", std::nan("")) == Price("coin", std::nan("")));
}

TEST(PriceTest, RichTextPlacesIconsSeparatorsAndBalances)
{
    EXPECT_EQ(Price("coin", 50).ToFormattedString(), "50<sprite name=coin>");
    EXPECT_EQ(Price({{"gem", 2}, {"coin", 50}}).ToFormattedString(),
              "2<sprite name=gem><space=10>50<sprite name=coin>");
    PriceFormatting options;
    options.withLeftIcon = true;
    options.withBalance = true;
    options.currencyIconSeparator = " ";
    EXPECT_EQ(Price("coin", 1500).ToFormattedString(options), "<sprite name=coin> -1/1.5K");
    Price::SetBalanceProvider([](const std::string& currency) { return currency == "coin" ? 250.0 : -1.0; });
    EXPECT_EQ(Price("coin", 1500).ToFormattedString(options), "<sprite name=coin> 250/1.5K");
    // This suite has no fixture to undo the change, so the provider is set back by hand.
    Price::SetBalanceProvider([](const std::string&) { return -1.0; });

    PriceFormatting empty;
    empty.emptyPricePlaceholder = "{{free}}";
    // The placeholder is treated as a format string: doubled braces give single ones, and {0}
    // fails for lack of an argument.
    EXPECT_EQ(Price().ToFormattedString(empty), "{free}");
    empty.emptyPricePlaceholder = "{0}";
    EXPECT_THROW(Price().ToFormattedString(empty), std::runtime_error);
}

} // namespace
} // namespace Content::Scripts::Utils
