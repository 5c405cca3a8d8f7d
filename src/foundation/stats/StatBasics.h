#pragma once

#include <string>

/// What both generations of stats share: the kinds of modifier, the output types, the labels and the final formula.
namespace Vardello::Stats {

/// How a modifier enters its stat. Each generation's stat engine folds a stat's modifiers of one type into one part of
/// StatParts by a rule of its own, and both then compose the parts alike (ComposeStatValue):
/// - the live game's `Stat` adds up bases and flats, and multiplies the other three, PercentAdd too, as factors;
/// - the older game's `StatValue` takes the largest base (0 when none is larger), adds up flats, multiplies Mult,
///   sums PercentAdd's percentages onto 1 (1 + the sum), and multiplies one plus each PercentMult percentage.
enum class StatType { Base = 0, Flat = 1, PercentAdd = 2, PercentMult = 3, Mult = 4 };

/// A Percent stat is a fraction: its bases and flats add to an implicit 1, and it reads as the excess over 1.
enum class StatOutputType { Value = 0, Percent = 1 };

/// Where a modifier comes from.
struct StatInfo {
    /// The group under which it is listed and removed.
    std::string category{};
    /// The text key of its label; may be empty.
    std::string localizationKey{};

    bool operator==(const StatInfo&) const = default;
};

/// The usual origins of modifiers.
namespace StatInfos {
StatInfo Initial();
StatInfo Upgrade(const std::string& key);
StatInfo Item(const std::string& key);
StatInfo Mastery(const std::string& comboKey);
} // namespace StatInfos

/// The five aggregated parts of a stat, each already combined over its modifiers.
struct StatParts {
    double base = 0;
    double flat = 0;
    double mult = 1;
    double percentAdd = 1;
    double percentMult = 1;
};

/// (base + flat) times every factor, left to right; a Percent stat counts its fraction on top of 1 and reads as the
/// excess. Throws std::logic_error "Unknown boost output type" for any other output type.
double ComposeStatValue(StatOutputType outputType, const StatParts& parts);

} // namespace Vardello::Stats
