/*
 * Demangles type names, falling back to the raw name when that fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type)
{
    // __cxa_demangle allocates with malloc, so the text must go back through free.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' ignores colons inside template arguments: "A::B<C::D>"
    // gives "B<C::D>". Without any colon, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

} // namespace Engine
