#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

namespace Vardello::UI {

/// Prints the player's health, energy, stat levels and gold into one text.
class PlayerHUDPanel final : public Component {
public:
    /// The first text below it when empty.
    Ref<Text> text;
    /// Seconds between two refreshes.
    float refreshRate = 0.2f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float timer = 0;
};

/// Shows the player's health, energy and stat levels as bars. It needs a player.
class PlayerStatsWindow final : public Component {
public:
    static constexpr float RefreshPeriod = 0.1f;

    /// Either part may be missing.
    struct Gauge {
        Ref<Text> text;
        Ref<Slider> slider;

        void Show(std::string_view label, float share) const;
    };

    Gauge hp, energy;
    Gauge hands, legs, spin, jump, hpStat;

private:
    void OnUpdate() override;

    float timer = 0;
};

} // namespace Vardello::UI
