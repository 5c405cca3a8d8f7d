/*
 * Play raises the one event that OnPlayed returns, so its subscribers hear each preset.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Global.h"

namespace Engine::Haptics {

void Play(HapticPreset preset)
{
    OnPlayed().Raise(preset);
}

Event<HapticPreset>& OnPlayed()
{
    return Global<Event<HapticPreset>>();
}

} // namespace Engine::Haptics
