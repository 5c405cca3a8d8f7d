#pragma once

#include <stdexcept>
#include <string>

namespace Quillmore {

/// Throws std::invalid_argument, naming the parameter, when a pointer, callback or template is missing.
template <class T>
void RequireArgument(const T& argument, const char* name)
{
    if (!argument)
        throw std::invalid_argument(std::string("Argument '") + name + "' must not be null");
}

} // namespace Quillmore
