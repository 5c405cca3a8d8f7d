#include "devtools/legacybot/LegacyAutoplay.h"

#include "devtools/legacybot/LegacyPlaytester.h"

namespace Vardello::LegacyBot {

namespace {

/// Thrown through the playtester's gesture when the run is over; no std::exception, so that nothing on the way takes
/// it for a failed gesture.
struct RunOver {};

/// How long it lets the game run by itself after a gesture that went wrong, before it looks again.
constexpr float SecondsAfterAMistake = 1;

} // namespace

void PlayUntilTheRunEnds(Engine::Runtime& runtime, std::optional<double> seconds)
{
    UiDriver ui([&runtime, seconds] {
        if (!runtime.RunFrame(seconds))
            throw RunOver{};
    });
    LegacyPlaytester playtester(ui);
    try {
        for (;;) {
            try {
                playtester.Act();
            } catch (const std::exception& error) {
                // A window that did not answer as a player expects: it is reported, and play goes on from there.
                Log::Error("[LegacyBot] {} while {}", error.what(), playtester.Activity());
                playtester.Restarted();
                ui.Run(SecondsAfterAMistake);
            }
        }
    } catch (const RunOver&) {
        Log::Info("[LegacyBot] The run is over");
    }
}

} // namespace Vardello::LegacyBot
