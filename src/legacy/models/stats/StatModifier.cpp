/*
 * Builds modifier values, evaluates their functions and decides which kind a value reports.
 * Numbers are not cached here: each calculation calls the stored function again. The kind queries
 * both rest on FirstSet, so its order settles what a value with several cells is called.
 */
#include "legacy/models/stats/StatModifier.h"

#include <stdexcept>

namespace Content::Scripts::Stats {

std::shared_ptr<ModifierValue> ModifierValue::Zero()
{
    return std::make_shared<ModifierValue>([] { return 0.0; });
}

double ModifierValue::CalcCurrentValue() const
{
    if (!currentValueFunc)
        throw NullReferenceError("Current value func is null");
    return currentValueFunc();
}

double ModifierValue::CalcUpgradedValue() const
{
    if (!CanGetUpgradedValue())
        throw NullReferenceError("Upgraded value func is null or current value is invalid");
    return upgradedValueFunc();
}

std::shared_ptr<StatModifierValue> StatModifierValue::Empty()
{
    auto value = std::make_shared<StatModifierValue>();
    value->baseValue = ModifierValue::Zero();
    return value;
}

std::shared_ptr<StatModifierValue> StatModifierValue::Of(Vardello::Stats::StatType type, ModifierValue::Func current)
{
    auto value = std::make_shared<StatModifierValue>();
    // An empty function still makes a set cell; the error comes only when CalcCurrentValue is
    // called on it.
    value->Cell(type) = std::make_shared<Stats::ModifierValue>(std::move(current));
    return value;
}

// Returns a reference to the member itself, so that Of can fill the cell through it.
ModifierValuePtr& StatModifierValue::Cell(Vardello::Stats::StatType type)
{
    switch (type) {
    case StatType::Base:
        return baseValue;
    case StatType::Flat:
        return flat;
    case StatType::PercentAdd:
        return percentAdd;
    case StatType::PercentMult:
        return percentMult;
    case StatType::Mult:
        return mult;
    }
    throw std::logic_error("Unknown boost type");
}

ModifierValuePtr StatModifierValue::FirstSet() const
{
    // With both flat and percentAdd set, flat is found first, so the value reports Flat and not a
    // percentage.
    for (const ModifierValuePtr* cell : {&baseValue, &flat, &mult, &percentMult, &percentAdd})
        if (*cell)
            return *cell;
    return nullptr;
}

bool StatModifierValue::IsPercentModifier() const
{
    const ModifierValuePtr first = FirstSet();
    // Pointers are compared, so without any set cell the null result equals the null percentMult
    // and the answer is true.
    return first == percentMult || first == percentAdd;
}

Vardello::Stats::StatType StatModifierValue::StatType() const
{
    const ModifierValuePtr first = FirstSet();
    // Tested first, so a null result matches an unset mult and ends here.
    if (first == mult)
        return StatType::Mult;
    if (first == percentMult)
        return StatType::PercentMult;
    if (first == percentAdd)
        return StatType::PercentAdd;
    if (first == flat)
        return StatType::Flat;
    return StatType::Base;
}

} // namespace Content::Scripts::Stats
