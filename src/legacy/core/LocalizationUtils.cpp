/*
 * Forwards the older generation's text lookups to the live game's, choosing between the plain and
 * the argument-filling call.
 */
#include "legacy/core/LocalizationUtils.h"

namespace Content::Scripts::Utils {

namespace LocalizationUtils {

std::string Localize(std::string_view key, const std::optional<std::vector<Argument>>& arguments)
{
    // An empty list is not an absent one: it still goes through LocalizeWith.
    if (!arguments)
        return Vardello::LocalizationUtils::Localize(key);
    return Vardello::LocalizationUtils::LocalizeWith(key, *arguments);
}

std::string Localize(std::string_view key, const std::vector<Argument>& arguments)
{
    return Vardello::LocalizationUtils::LocalizeWith(key, arguments);
}

std::string LocalizeCallback(std::string_view text)
{
    return Vardello::LocalizationUtils::Localize(text);
}

} // namespace LocalizationUtils

} // namespace Content::Scripts::Utils
