#pragma once

#include <string>
#include <string_view>

namespace Engine::Scripting {

/// A code name as capitalised words for a title: "FinishStrike" is "Finish Strike", "heavy_punch2" "Heavy Punch 2".
std::string Humanize(std::string_view name);

} // namespace Engine::Scripting
