/*
 * Stamps each decision with the run's uptime, and drops the oldest once there are more than 512.
 */
#include "devtools/autoplay/Journal.h"

#include "engine/core/Strings.h"

namespace Vardello::Autoplay {

void Journal::Log(std::string category, std::string msg)
{
    // Must come before the strings are moved into the entry.
    Log::Info("[Autoplay][{}] {}s {}", category, FormatNumber(Uptime(), "0.0"), msg);
    entries.push_back({Uptime(), std::move(category), std::move(msg)});
    if (entries.size() > Capacity)
        entries.pop_front();
}

} // namespace Vardello::Autoplay
