#pragma once

#include "foundation/text/LocalizationUtils.h"

#include <optional>

namespace Content::Scripts::Utils {

/// The older generation's text lookup in the table "Main": the live game's, with the callback through which bound
/// label texts are localised.
namespace LocalizationUtils {

/// The live game's localisation, which the older one shares.
using Vardello::LocalizationUtils::Argument;
using Vardello::LocalizationUtils::Localize;
using Vardello::LocalizationUtils::Named;

/// With arguments, the text's named placeholders ({d}, {amount}...) are filled from them; with none, the text is
/// returned as written, braces included.
std::string Localize(std::string_view key, const std::optional<std::vector<Argument>>& arguments);
std::string Localize(std::string_view key, const std::vector<Argument>& arguments);
/// The view-binding library's localisation callback while the older root runs: takes a bound label's text as
/// the key.
std::string LocalizeCallback(std::string_view text);

} // namespace LocalizationUtils

} // namespace Content::Scripts::Utils
