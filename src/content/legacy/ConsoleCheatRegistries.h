#pragma once

#include "legacy/core/CheatRegistries.h"

namespace Content::Scripts::Cheats {

/// Makes the older generation's cheat registries put their entries into the developer console.
void UseDeveloperConsole();

} // namespace Content::Scripts::Cheats
