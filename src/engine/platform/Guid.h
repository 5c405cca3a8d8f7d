#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A new random id, as 8-4-4-4-12 lower-case hexadecimal digits. It comes from the system, not from the seeded streams.
std::string NewGuid();
/// The id kept in the preferences under this key. One is made, and written at once, when that is missing or blank.
std::string StoredGuid(std::string_view preferenceKey);

} // namespace Engine
