/*
 * Fills a value into a format looked up in a style asset. The component's Format and views without
 * the component share FormatWithStyle, so both fall back alike.
 */
#include "foundation/text/TmpTextFormatStyle.h"

#include "engine/core/Localisation.h"
#include "engine/ui/Text.h"

namespace Vardello::Utils {

std::string TmpTextFormatStyle::Format(std::string_view key, std::string_view formattedValue) const
{
    return FormatWithStyle(asset.get(), key, formattedValue);
}

void TmpTextFormatStyle::SetText(std::string_view text)
{
    (target ? *target : Object().Get<Text>()).SetText(text);
}

std::string FormatWithStyle(const TextStyleAsset* asset, std::string_view key, std::string_view formattedValue)
{
    const std::optional<std::string> format = asset ? asset->Find(key) : std::nullopt;
    const Localisation::Argument arguments[] = {{std::string(formattedValue), {}}};
    // The fallback "{0}" yields just the value, for a missing asset as for an unknown key.
    return Localisation::Format(format.value_or("{0}"), arguments);
}

} // namespace Vardello::Utils
