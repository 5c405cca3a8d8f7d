#pragma once

#include "engine/core/Time.h"

#include <fmt/chrono.h>

namespace Vardello {

/// The local date and time, by which reports are dated and named.
inline std::tm LocalNow()
{
    return fmt::localtime(std::chrono::system_clock::to_time_t(Engine::Time::UtcNow()));
}

} // namespace Vardello
