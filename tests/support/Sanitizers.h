#pragma once

#include <cstdlib>
#include <string>

namespace Testing {

/// Whether the sanitizers watch this build. It runs some fifteen times slower, so the longest tests do less by default.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool UnderSanitizers = true;
#else
inline constexpr bool UnderSanitizers = false;
#endif

/// The whole number in the environment variable, or the fallback when it is not set.
inline int NumberFromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

} // namespace Testing
