#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// String tables by locale. A table is every JSON file (of key to text) in assets/texts/<locale>/<table>/.
namespace Engine::Localisation {

/// Fills "{0}" by its position, and "{name}" by its name if it has one.
struct Argument {
    std::string value;
    std::string name;
};

/// Loads every table; throws AssetError for a malformed file or a key given twice. Later calls do nothing.
void Initialise();
bool IsInitialised();
std::vector<std::string> Locales();
/// "en" until another is selected.
const std::string& SelectedLocale();
/// False, and nothing changes, for an unknown locale.
bool SelectLocale(std::string_view code);
Event<>& OnLocaleChanged();

/// The text in the selected locale, or nothing. Initialises on first use.
std::optional<std::string> Find(std::string_view table, std::string_view key);
/// Fills a text's placeholders. "{{" and "}}" are braces; a placeholder without an argument stays as written.
std::string Format(std::string_view text, std::span<const Argument> arguments);

} // namespace Engine::Localisation
