#pragma once

#include "engine/core/Localisation.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Vardello::Utils {

/// Field types that say what a string holds: a key of the main table, or the name of an icon.
using LocalizedKey = std::string;
using IconName = std::string;

/// Looks every visible text up by its key.
namespace LocalizationUtils {

using Engine::Localisation::Argument;

inline constexpr const char* MainTable = "Main";

const std::string& GetCurrentLocale();
/// The text as it is written, braces included. A missing key gives the key itself.
std::string Localize(std::string_view key);
/// The text with its placeholders filled.
std::string LocalizeWith(std::string_view key, std::span<const Argument> arguments);
/// False, with an empty text, when the table has no such key.
bool HasLocalization(std::string_view key, std::string& localizedValue, std::string_view tableName = MainTable);
bool HasLocalization(std::string_view key);

/// An argument of Localize that fills "{name}" as well as its position.
template <class T>
Argument Named(std::string name, const T& value)
{
    if constexpr (std::is_same_v<T, Argument>)
        return value;
    else
        return {fmt::format("{}", value), std::move(name)};
}

/// Fills "{0}", "{1}"... with texts or numbers: Localize("STEP", Named("goal", 5)), Localize("LEVEL", level).
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest)
{
    const Argument arguments[] = {Named({}, first), Named({}, rest)...};
    return LocalizeWith(key, arguments);
}

} // namespace LocalizationUtils

} // namespace Vardello::Utils

namespace Vardello {
namespace LocalizationUtils = Utils::LocalizationUtils;
using Utils::IconName;
using Utils::LocalizedKey;
} // namespace Vardello
