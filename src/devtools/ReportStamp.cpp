/*
 * Converts the engine's UTC clock to local time and formats it to the second.
 */
#include "devtools/ReportStamp.h"

#include "engine/core/Time.h"

#include <fmt/chrono.h>

namespace Vardello {

std::string ReportStamp()
{
    return fmt::format("{:%Y%m%d_%H%M%S}",
                       fmt::localtime(std::chrono::system_clock::to_time_t(Engine::Time::UtcNow())));
}

} // namespace Vardello
