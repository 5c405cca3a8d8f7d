#pragma once

#include "combat/units/CombatListeners.h"
#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

namespace Vardello::UI::RateUs {

/// Opens the rating prompt a while after a boss has fallen, until the player has rated the game.
class RateUsService final : public Component, public IBossKillListener {
public:
    /// Of unscaled time.
    static constexpr float TRIGGER_DELAY_SECONDS = 60;

    /// The start-up hook, after the first scene: makes the one service of the run.
    static void Bootstrap();

    /// A later kill starts the wait again.
    void NotifyBossKilled() override;
    /// Saves that the player has rated, and reports the stars.
    void MarkRated(int stars);
    /// Calls off an opening that is pending.
    void MarkDismissed() { pendingOpenAt.reset(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::optional<Savable<bool>> rated;
    std::optional<double> pendingOpenAt;
};

} // namespace Vardello::UI::RateUs
