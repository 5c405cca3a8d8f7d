/*
 * Keeps one flag in the preferences, where zero means off, and tells listeners when it is written.
 */
#include "devtools/cheats/DebugButtonVisibility.h"

#include "engine/platform/Preferences.h"

namespace Vardello::Cheats::DebugButtonVisibility {

bool CheatButtonsEnabled()
{
    return Preferences::GetInt(CheatButtonsKey) != 0;
}

void SetCheatButtonsEnabled(bool value)
{
    Preferences::SetInt(CheatButtonsKey, value);
    Preferences::Save();
    // Comes last, so a handler that calls CheatButtonsEnabled already reads the new value.
    OnCheatButtonsChanged().Raise();
}

Event<>& OnCheatButtonsChanged()
{
    return Global<Event<>, struct CheatButtonsChangedTag>();
}

} // namespace Vardello::Cheats::DebugButtonVisibility
