#pragma once

#include "foundation/stats/StatDetails.h"
#include "legacy/models/stats/StatModifier.h"

#include <optional>

namespace Content::Scripts::Stats {

class Stat;
using Vardello::Stats::StatDetails;

/// The computed value of a stat and its five parts, each a cached computation made on its first read and bound to
/// the stat's lifetime. Every read throws Engine::LifetimeEndedError once that lifetime has ended.
class StatValue {
public:
    explicit StatValue(const Stat& owner) : Owner(owner) {}
    StatValue(const StatValue&) = delete;
    StatValue& operator=(const StatValue&) = delete;

    /// The five parts combined by the stat's output type; throws "Unknown boost output type" for any other.
    double Value() const;
    /// Whether any modifier is registered, enabled or not.
    bool HasAnyModifier() const;
    /// Value; logs an error unless the stat is a Percent stat.
    double ValueAsPercent() const;
    /// Value; logs an error unless the stat is a Value stat.
    double ValueAsNumber() const;
    /// The largest enabled base, at least 0.
    double BaseValue() const;
    /// The sum of the enabled flats.
    double Flat() const;
    /// The product of the enabled multipliers.
    double Mult() const;
    /// 1 plus the sum of the enabled additive percentages.
    double PercentAdd() const;
    /// The product of 1 plus each enabled multiplying percentage.
    double PercentMult() const;
    /// The breakdown for the details screen.
    std::shared_ptr<StatDetails> Details() const;
    const Engine::Lifetime& Lifetime() const;

    const Stat& Owner;

private:
    using Part = std::optional<Engine::Computed<double>>;

    double Read(Part& part, double (StatValue::*aggregate)() const) const;
    double AggregateBase() const;
    double AggregateFlat() const;
    double AggregateMult() const;
    double AggregatePercentAdd() const;
    double AggregatePercentMult() const;
    double Combine() const;
    std::vector<StatDetails::Detail> EnumerateDetails() const;

    mutable Part value, baseValue, flat, mult, percentAdd, percentMult;
    mutable std::optional<Engine::Computed<bool>> hasAnyModifier;
    mutable std::optional<Engine::Computed<std::shared_ptr<StatDetails>>> details;
};

} // namespace Content::Scripts::Stats
