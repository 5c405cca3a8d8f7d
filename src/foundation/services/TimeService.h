#pragma once

#include "foundation/services/GameTime.h"

namespace Vardello::Utils {

/// The game's wall clock and its pause switch.
class TimeService {
public:
    TimeService() = delete;

    /// The current UTC time plus CheatOffset: the source of every time that is saved or compared.
    static GameTime Now();
    /// Strictly before, or after, Now.
    static bool InPast(GameTime time) { return time < Now(); }
    static bool InFuture(GameTime time) { return time > Now(); }

    /// How far the developer has moved the clock ahead.
    static TimeSpan CheatOffset();
    static float HoursOffset();
    static void SetHoursOffset(float hours);
    static float DaysOffset();
    static void SetDaysOffset(float days);

    /// Stops scaled time until ResumeGame, whatever else changes its speed meanwhile. Pauses do not nest.
    static void PauseGame();
    static void ResumeGame();
    static bool IsPaused();
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::TimeService;
}
