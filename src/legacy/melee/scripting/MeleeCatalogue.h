#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Melee::Scripting {

/// One input of a node as a developer sees it: its label and the tip beside it.
struct CatalogueInput {
    std::string_view label;
    std::string_view tip;
};

/// How the developer tools list a node or value type of the module.
struct CatalogueEntry {
    /// The class.
    std::string_view node;
    /// The name that scripts in JSON give it in its family; empty for one that only code builds.
    std::string_view name;
    std::string_view title;
    std::string_view category;
    std::string_view description;
    std::span<const CatalogueInput> inputs;
    std::span<const std::string_view> keywords;
    /// How the node reads in a list, with {0} and {1} for its inputs' own texts; empty where the node has none.
    std::string_view summary;
    /// Its icon, as the icon tables write a glyph.
    std::string_view image;
    /// Empty where none is given.
    std::string_view version;
    /// A remark on its use beyond the tips; empty for most.
    std::string_view note;
};

/// Every condition, event, instruction, property choice and value type of the module, in the order of their families.
std::span<const CatalogueEntry> MeleeCatalogue();
/// The entry of the class; an unknown class is a programming error.
const CatalogueEntry& CatalogueOf(std::string_view node);

/// The node's summary with its inputs' texts in place of {0} and {1}.
template <class... Texts>
std::string Summarise(std::string_view node, const Texts&... texts)
{
    return fmt::format(fmt::runtime(CatalogueOf(node).summary), texts...);
}

/// A text made safe to stand in a summary that is formatted again.
std::string EscapeBraces(std::string_view text);

/// The catalogue for a developer's list, a line per entry: its icon, title, category, class and JSON name, then its
/// description, inputs with their tips, and keywords.
std::vector<std::string> DescribeCatalogue();

} // namespace Melee::Scripting
