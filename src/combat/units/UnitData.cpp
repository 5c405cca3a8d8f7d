/*
 * Finds a unit kind by an exact scan of the entries, passing over null ones.
 */
#include "combat/units/UnitData.h"

namespace Vardello::Units {

std::shared_ptr<UnitDefinition> UnitData::GetByKey(std::string_view key) const
{
    if (!key.empty())
        for (const auto& entry : entries)
            if (entry && entry->key == key)
                return entry;
    return nullptr;
}

} // namespace Vardello::Units
