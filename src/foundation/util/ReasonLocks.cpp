/*
 * Counts holds per reason and erases an entry when its count reaches zero, so a reason taken twice
 * stays held after one release.
 */
#include "foundation/util/ReasonLocks.h"

namespace Vardello {

void ReasonLocks::Take(std::string_view reason)
{
    ++counts[Named(reason)];
}

void ReasonLocks::Release(std::string_view reason)
{
    const auto entry = counts.find(Named(reason));
    if (entry != counts.end() && --entry->second == 0)
        counts.erase(entry);
}

std::string ReasonLocks::Named(std::string_view reason) const
{
    return reason.empty() ? unnamedReason : std::string(reason);
}

} // namespace Vardello
