#pragma once

#include "engine/core/Random.h"

#include <string>
#include <string_view>

namespace Engine {

/// A new random id, as 8-4-4-4-12 lower-case hexadecimal digits. It comes from the system, not from the seeded streams,
/// for what must never repeat between installs.
std::string NewGuid();
/// A new id of the same form, drawn from the stream: the same seed gives the same ids.
std::string NewGuid(RandomStream& random);
/// The id kept in the preferences under this key. One is made, and written at once, when that is missing or blank.
std::string StoredGuid(std::string_view preferenceKey);

} // namespace Engine
