#include "foundation/services/Service.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Vardello::Utils {

void ThrowMissingService(const std::type_info& pointerType)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : pointerType.name();
    if (name.ends_with('*'))
        name.pop_back();
    throw std::logic_error("[Service] " + name + " is not registered");
}

} // namespace Vardello::Utils
