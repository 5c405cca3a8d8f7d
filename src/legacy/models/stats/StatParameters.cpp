/*
 * Sorts stat parameters into percentages and plain values, and looks up their names. StatContainer
 * can take GetBoostOutputType as its selector, as CurrencyModel does, and then asks it once per
 * stat, on creation.
 */
#include "legacy/models/stats/StatParameters.h"

#include "foundation/services/EnumNames.h"

namespace Content::Scripts::Stats {

const std::vector<StatParameters> StatParametersUtils::StatIgnoredParamsToShow{};

StatOutputType StatParametersUtils::GetBoostOutputType(StatParameters parameter)
{
    switch (parameter) {
    case StatParameters::EvasionProbability:
    case StatParameters::StunProbability:
    case StatParameters::DamagePerSecondsByHealthPercent:
    case StatParameters::MeleeResistPercent:
    case StatParameters::ControlResistPercent:
        return StatOutputType::Percent;
    // Parameters not listed above, such as MaxAmount, are plain values.
    default:
        return StatOutputType::Value;
    }
}

const std::string& StatParametersUtils::GetName(StatParameters parameter)
{
    return Vardello::Utils::EnumNames<StatParameters>::GetName(parameter);
}

} // namespace Content::Scripts::Stats
