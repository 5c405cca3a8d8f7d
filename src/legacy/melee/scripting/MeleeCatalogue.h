#pragma once

#include <span>
#include <string_view>

namespace Melee::Scripting {

/// How the developer tools list a node of the module: its class, title and category path.
struct CatalogueEntry {
    std::string_view node;
    std::string_view title;
    std::string_view category;
};

/// Every condition, event, instruction and property choice of the module, in the order of their families.
std::span<const CatalogueEntry> MeleeCatalogue();

} // namespace Melee::Scripting
