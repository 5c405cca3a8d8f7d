#pragma once

#include <string_view>

namespace Vardello {

/// False for the two ways of leaving a key unset: empty, and "NONE".
constexpr bool IsKeySet(std::string_view key)
{
    return !key.empty() && key != "NONE";
}

} // namespace Vardello
