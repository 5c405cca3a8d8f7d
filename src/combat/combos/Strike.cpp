/*
 * Looks strikes up by checked index or linear search; the returned pointers point into entries and
 * go stale when that vector reallocates.
 */
#include "combat/combos/Strike.h"

#include <algorithm>

namespace Vardello {

const Combat::Strike* StrikeData::GetByIndex(int index) const
{
    return index >= 0 && index < std::ssize(entries) ? &entries[index].strike : nullptr;
}

const Combat::Strike* StrikeData::GetByKey(std::string_view key) const
{
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    return entry == entries.end() ? nullptr : &entry->strike;
}

} // namespace Vardello
