#pragma once

#include "foundation/core/OrderedDictionary.h"
#include "legacy/models/stats/StatContainer.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Content::Scripts::Balance {

using Stats::StatParameters;
using Stats::StatType;

/// A value function of a table entry: one instance per entry, handed to every caller.
using SharedValueFunc = std::shared_ptr<const std::function<double()>>;

/// One seed of a stat: which stat, how it enters and its value.
struct BaseStat {
    StatParameters parameter;
    StatType type;
    SharedValueFunc value;
};

/// A new list per call; its value functions are shared.
using BaseStatList = std::vector<BaseStat>;

/// The modifiers that something of a given level applies, by stat, in a fixed order.
using AppliedParameters = Vardello::Utils::OrderedDictionary<StatParameters, Stats::StatModifierValuePtr>;

/// Thrown for a key or level that a table has no row for, naming the argument and carrying the value given.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, std::string actualValue, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "', actual value '" + actualValue + "')"),
          ParamName(std::move(paramName)), ActualValue(std::move(actualValue))
    {
    }

    const std::string ParamName;
    const std::string ActualValue;
};

/// The row whose key equals the key exactly, or the fallback.
template <class Row>
const Row& SelectRow(const std::vector<std::pair<std::string_view, Row>>& rows, const Row& fallback,
                     std::string_view key)
{
    for (const auto& [rowKey, row] : rows)
        if (rowKey == key)
            return row;
    return fallback;
}

/// A constant entry of a base-stat table.
SharedValueFunc ConstantValue(double value);

/// Seeds the container with every tuple of the list, in order, labelled Initial, for the lifetime.
void RegisterBaseStats(Stats::StatContainer<StatParameters>& stats, const Engine::Lifetime& lifetime,
                       const BaseStatList& list);

/// An applied parameter whose cell of the given kind answers the value, with no upgraded value.
Stats::StatModifierValuePtr AppliedValue(StatType type, double value);

} // namespace Content::Scripts::Balance
