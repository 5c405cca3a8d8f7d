#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name as the source spells it, for messages: with its namespaces, and without.
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine
