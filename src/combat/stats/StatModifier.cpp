#include "combat/stats/StatModifier.h"

namespace Vardello::Stats {

ModifierValue ModifierValue::Zero()
{
    return {[] { return 0.0; }};
}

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

} // namespace Vardello::Stats
