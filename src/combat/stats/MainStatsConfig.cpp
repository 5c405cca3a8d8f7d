#include "combat/stats/MainStatsConfig.h"

namespace Vardello::Stats {

Combat::CombatTechniques MainStatEntry::ToCombatTechnique() const
{
    // The two enumerations number the techniques alike.
    return statType <= MainStatType::Jump ? static_cast<Combat::CombatTechniques>(statType)
                                          : Combat::CombatTechniques::None;
}

} // namespace Vardello::Stats
