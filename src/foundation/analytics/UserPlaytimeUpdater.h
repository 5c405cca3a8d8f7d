#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

#include <optional>

namespace Vardello::Mediation::Analytics {

/// Counts the seconds and minutes played over all runs, reports each, and keeps the date of the first launch.
class UserPlaytimeUpdater : public Component {
public:
    /// The name of its object, and of the Template resource that may replace the plain one.
    static constexpr const char* ObjectName = "UserPlaytimeUpdater";

    /// The start-up hook, before the first scene: makes the one counter of the run, unless it exists.
    static void Bootstrap();

    int Minutes() const { return minutes->Value(); }
    /// Calendar days in UTC, never negative; 0 when the saved date is unreadable.
    int DaysSinceInstall() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { Flush(); }
    void OnDestroy() override { Flush(); }

    void CountSecond();
    void Flush();

    std::optional<Savable<int>> minutes;
    std::optional<Savable<int>> seconds;
    std::optional<Savable<std::string>> firstLaunchDateIso;
    /// Unscaled time towards the next counted second.
    float elapsed = 0;
};

} // namespace Vardello::Mediation::Analytics

namespace Vardello {
using Mediation::Analytics::UserPlaytimeUpdater;
}
