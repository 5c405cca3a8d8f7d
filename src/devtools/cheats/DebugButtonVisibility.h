#pragma once

#include "foundation/Prelude.h"

/// Whether a screen should show its developer buttons; kept in the preferences.
namespace Vardello::Cheats::DebugButtonVisibility {

inline constexpr const char* CheatButtonsKey = "vardello.debug_buttons.cheats";

bool CheatButtonsEnabled();
/// Writes the preferences to disk at once.
void SetCheatButtonsEnabled(bool value);
/// Raised after every write, also of the same value.
Event<>& OnCheatButtonsChanged();

} // namespace Vardello::Cheats::DebugButtonVisibility
