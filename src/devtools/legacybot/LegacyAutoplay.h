#pragma once

#include "engine/platform/Runtime.h"

namespace Vardello::LegacyBot {

/// Plays the older game with its playtester, from whatever state its save holds, for as long as the run lasts: the
/// playtester's gestures run the frames, each as the runtime's loop would. Returns when the run would have ended.
void PlayUntilTheRunEnds(Engine::Runtime& runtime, std::optional<double> seconds);

} // namespace Vardello::LegacyBot
