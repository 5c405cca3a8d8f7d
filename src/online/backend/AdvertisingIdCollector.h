#pragma once

#include <functional>
#include <string>

namespace Quillmore::Backend::AdvertisingIdCollector {

/// A failed lookup is logged, and tried again so many times, so many unscaled seconds apart.
inline constexpr int RetryCount = 3;
inline constexpr float RetryDelay = 10;

/// Looks the advertising id up on a worker thread. Reports at most once, on the main thread: the id in lower case, or
/// an empty text when the device has none.
void Collect(std::function<void(const std::string&)> onGpsAdid);

} // namespace Quillmore::Backend::AdvertisingIdCollector
