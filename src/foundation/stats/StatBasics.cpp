/*
 * Labels where modifiers come from, and composes the parts of a stat, already combined, into its
 * final value.
 */
#include "foundation/stats/StatBasics.h"

#include <stdexcept>

namespace Vardello::Stats {

StatInfo StatInfos::Initial()
{
    return {"INITIAL", "STAT_INITIAL"};
}

StatInfo StatInfos::Upgrade(const std::string& key)
{
    return {"STAT_CATEGORY_UPGRADE", "UPGRADE_NAME_" + key};
}

StatInfo StatInfos::Item(const std::string& key)
{
    return {"STAT_CATEGORY_ITEM", "ITEM_NAME_" + key};
}

StatInfo StatInfos::Mastery(const std::string& comboKey)
{
    return {"STAT_CATEGORY_MASTERY", "MASTERY_" + comboKey};
}

double ComposeStatValue(StatOutputType outputType, const StatParts& parts)
{
    switch (outputType) {
    case StatOutputType::Value:
        return (parts.base + parts.flat) * parts.mult * parts.percentAdd * parts.percentMult;
    case StatOutputType::Percent:
        // Base 0.25, flat 0.25 and mult 2, with the other factors at 1, give (0.25 + 1 + 0.25) * 2
        // - 1 = 2.
        return (parts.base + 1 + parts.flat) * parts.mult * parts.percentAdd * parts.percentMult - 1;
    }
    throw std::logic_error("Unknown boost output type");
}

} // namespace Vardello::Stats
