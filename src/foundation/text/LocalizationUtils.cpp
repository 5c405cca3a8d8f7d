/*
 * Wraps the engine's localisation tables. Localize falls back to the key, so LocalizeWith fills
 * placeholders even in a key that has no text, while HasLocalization reports the miss.
 */
#include "foundation/text/LocalizationUtils.h"

namespace Vardello::Utils::LocalizationUtils {

namespace Localisation = Engine::Localisation;

const std::string& GetCurrentLocale()
{
    return Localisation::SelectedLocale();
}

std::string Localize(std::string_view key)
{
    return Localisation::Find(MainTable, key).value_or(std::string(key));
}

std::string LocalizeWith(std::string_view key, std::span<const Argument> arguments)
{
    return Localisation::Format(Localize(key), arguments);
}

bool HasLocalization(std::string_view key, std::string& localizedValue, std::string_view tableName)
{
    // An empty key counts as missing without a lookup.
    const auto text = key.empty() ? std::nullopt : Localisation::Find(tableName, key);
    localizedValue = text.value_or("");
    return text.has_value();
}

bool HasLocalization(std::string_view key)
{
    std::string text;
    return HasLocalization(key, text);
}

} // namespace Vardello::Utils::LocalizationUtils
