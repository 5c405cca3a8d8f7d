/*
 * Turns the modifiers registered on a stat into its value through two layers of computations, each
 * made on its first read. Five parts each fold one type of cell over the enabled modifiers, and
 * Combine hands them to ComposeStatValue together with the stat's output type. The public getters
 * go through Read, so Combine reuses the same parts that outside callers read. Details takes a
 * separate path over the same modifiers and does not use the parts.
 */
#include "legacy/models/stats/StatValue.h"

#include "engine/core/Log.h"
#include "legacy/models/stats/Stat.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::Stats {

namespace {

using Combiner = double (*)(double accumulator, double value);

/// Folds one cell of every enabled modifier into the accumulator; reading the version and the enabled cells makes
/// the computation follow them.
double Aggregate(const Stat& stat, StatType type, double seed, Combiner combine)
{
    stat.Version().Value();
    double accumulator = seed;
    for (const StatModifierPtr& modifier : stat.Modifiers()) {
        if (!modifier->IsEnabled())
            continue;
        // A modifier without a cell of this type leaves the accumulator alone, so a stat with no
        // such cells ends with the seed: 0 for a sum, 1 for a product.
        if (const ModifierValuePtr& cell = modifier->Value->Cell(type))
            accumulator = combine(accumulator, cell->CalcCurrentValue());
    }
    return accumulator;
}

/// Whether a cell's value is the one that changes nothing, so that its row would say nothing.
bool IsNeutral(StatType type, double value)
{
    // Percent cells are tested here before scaling, so their neutral value is 0 even though the
    // percent parts start from 1.
    return value == (type == StatType::Mult ? 1.0 : 0.0);
}

} // namespace

const Engine::Lifetime& StatValue::Lifetime() const
{
    return Owner.Lifetime();
}

// The aggregate counts only on the first read of a part; later reads return the computation
// already made. Each getter must therefore pass the same part and function together. The
// computation keeps this, which holds because the class can be neither copied nor moved.
double StatValue::Read(Part& part, double (StatValue::*aggregate)() const) const
{
    Lifetime().ThrowIfEnded();
    if (!part)
        part.emplace(Lifetime(), [this, aggregate] { return (this->*aggregate)(); });
    return part->Value();
}

double StatValue::AggregateBase() const
{
    // Bases compete instead of adding up: 10 and 25 give 25, and a lone -5 gives the seed, 0.
    return Aggregate(Owner, StatType::Base, 0, [](double sum, double v) { return std::max(sum, v); });
}

double StatValue::AggregateFlat() const
{
    return Aggregate(Owner, StatType::Flat, 0, [](double sum, double v) { return sum + v; });
}

double StatValue::AggregateMult() const
{
    return Aggregate(Owner, StatType::Mult, 1, [](double product, double v) { return product * v; });
}

double StatValue::AggregatePercentAdd() const
{
    // Two cells that scale to 0.1 and 0.2 give 1.3 here, while AggregatePercentMult gives 1.1 *
    // 1.2 = 1.32.
    return Aggregate(Owner, StatType::PercentAdd, 1, [](double sum, double v) { return v * PercentFactor + sum; });
}

double StatValue::AggregatePercentMult() const
{
    return Aggregate(Owner, StatType::PercentMult, 1,
                     [](double product, double v) { return (v * PercentFactor + 1) * product; });
}

double StatValue::Combine() const
{
    // All five parts are doubles passed by position, so a swapped pair would compile and give a
    // wrong value.
    const Vardello::Stats::StatParts parts{BaseValue(), Flat(), Mult(), PercentAdd(), PercentMult()};
    return Vardello::Stats::ComposeStatValue(Owner.OutputType(), parts);
}

double StatValue::Value() const
{
    return Read(value, &StatValue::Combine);
}

double StatValue::BaseValue() const
{
    return Read(baseValue, &StatValue::AggregateBase);
}

double StatValue::Flat() const
{
    return Read(flat, &StatValue::AggregateFlat);
}

double StatValue::Mult() const
{
    return Read(mult, &StatValue::AggregateMult);
}

double StatValue::PercentAdd() const
{
    return Read(percentAdd, &StatValue::AggregatePercentAdd);
}

double StatValue::PercentMult() const
{
    return Read(percentMult, &StatValue::AggregatePercentMult);
}

double StatValue::ValueAsPercent() const
{
    // The mismatch is only logged; the caller still gets the value, unconverted.
    if (Owner.OutputType() != StatOutputType::Percent)
        Engine::Log::Error("ValueAsPercent method must only be called on boost with OutputType.Percent");
    return Value();
}

double StatValue::ValueAsNumber() const
{
    if (Owner.OutputType() != StatOutputType::Value)
        Engine::Log::Error("ValueAsNumber method must only be called on boost with OutputType.Value");
    return Value();
}

bool StatValue::HasAnyModifier() const
{
    Lifetime().ThrowIfEnded();
    if (!hasAnyModifier)
        hasAnyModifier.emplace(Lifetime(), [this] {
            Owner.Version().Value();
            return !Owner.Modifiers().empty();
        });
    return hasAnyModifier->Value();
}

std::shared_ptr<StatDetails> StatValue::Details() const
{
    Lifetime().ThrowIfEnded();
    if (!details)
        details.emplace(Lifetime(), [this] {
            // What is cached is an object holding a callback, so rows are built when StatDetails
            // calls it.
            return std::make_shared<StatDetails>(Lifetime(), [this] { return EnumerateDetails(); });
        });
    return details->Value();
}

std::vector<StatDetails::Detail> StatValue::EnumerateDetails() const
{
    // Sets the order of rows within one modifier; the modifiers themselves keep the order of the
    // stat's list.
    static constexpr StatType rowOrder[] = {StatType::Base, StatType::Flat, StatType::Mult, StatType::PercentMult,
                                            StatType::PercentAdd};
    Owner.Version().Value();
    std::vector<StatDetails::Detail> rows;
    for (const StatModifierPtr& modifier : Owner.Modifiers()) {
        if (!modifier->IsEnabled())
            continue;
        for (const StatType type : rowOrder) {
            const ModifierValuePtr& cell = modifier->Value->Cell(type);
            if (!cell || !cell->IsValid())
                continue;
            const double current = cell->CalcCurrentValue();
            if (IsNeutral(type, current))
                continue;
            // NaN marks a row without an upgraded value, and it stays NaN through the scaling
            // below.
            const double upgraded = cell->CanGetUpgradedValue() ? cell->CalcUpgradedValue() : std::nan("");
            const bool percent = type == StatType::PercentMult || type == StatType::PercentAdd;
            const double scale = percent ? PercentFactor : 1.0;
            rows.push_back({type, modifier->Info, current * scale, upgraded * scale});
        }
    }
    return rows;
}

} // namespace Content::Scripts::Stats
