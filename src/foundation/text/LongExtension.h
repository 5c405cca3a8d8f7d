#pragma once

#include <cstdint>
#include <string>

/// Countdowns of time stamps that are whole seconds since the start of 1970, UTC.
namespace Features::Utils::LongExtension {

/// True when now lies in a later refresh period than the stamp; false for a frequency of 0.
bool NeedRefresh(std::int64_t stamp, std::int64_t refreshFrequency);
/// The time left of the stamp's refresh period: "mm:ss" for precision 2, else "hh:mm:ss".
std::string CooldownString(std::int64_t stamp, std::int64_t refreshFrequency, int precision = 3);
/// The time from totalSeconds to the end of work begun at the stamp, as "hh:mm:ss".
std::string TimeString(std::int64_t stamp, std::int64_t buildingTime, std::int64_t totalSeconds);
/// The same time in its two largest units: "1 h 0 m".
std::string BuildingString(std::int64_t stamp, std::int64_t buildingTime, std::int64_t totalSeconds);

} // namespace Features::Utils::LongExtension
