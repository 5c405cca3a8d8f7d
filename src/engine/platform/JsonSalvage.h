#pragma once

#include "engine/core/Json.h"

#include <string_view>
#include <vector>

namespace Engine {

/// The top-level members of a damaged JSON object that can still be read, in the text's order, each parsed on its own
/// so that a fault costs only the members that it touches. A member cut off by the end of the text is left out, since
/// its value may have been cut short. Takes time in proportion to the text, and any input is safe.
std::vector<Engine::Json::Member> SalvageMembers(std::string_view text);

} // namespace Engine
