#pragma once

#include "combat/units/CombatListeners.h"
#include "devtools/cheats/CheatMenuSections.h"
#include "devtools/cheats/NoclipState.h"
#include "devtools/overlays/PerformanceOverlay.h"
#include "ui/hud/hud/ICheatMenu.h"

namespace Vardello::Cheats {

/// The cheat window, and the modes that it switches. The first one created lasts for the run; any other removes itself.
class CheatMenuOverlay final : public SwitchedOverlay<CheatMenuOverlay, Key::F1>,
                               public UI::ICheatMenu,
                               public IMoveSpeedCheat {
public:
    static constexpr float NoclipSprintMultiplier = 4;
    static constexpr const char* StatsOverlayEnabledPrefKey = "vardello.cheats.stats_overlay";
    static constexpr const char* StatsOverlayPresetPrefKey = "vardello.cheats.stats_overlay_preset";

    static CheatMenuOverlay* Instance() { return Service<CheatMenuOverlay>::Get(); }

    /// Fills the player's hit points every frame.
    bool godMode = false;
    /// Lets the player walk through walls, and sprint with Shift.
    bool noclip = false;
    /// Carries a PerformanceOverlay; used when the scene holds none.
    Template statsOverlayTemplate;

    void Toggle() override { Enabled() = !Enabled(); }
    float GetMoveSpeedMultiplier() const override;
    bool StatsOverlayEnabled() const { return statsOverlayEnabled; }
    /// Logs the message, and shows it for a moment while the window is open.
    void Notify(std::string message);

private:
    void OnCreate() override;
    void Track() override;
    void Draw() override;

    void DrawSections();
    void DrawModes();
    void DrawStatsOverlaySwitches();
    void DrawToast() const;

    void ToggleStatsOverlay();
    void SetStatsOverlayPreset(PerformanceOverlay::Preset preset);
    void ApplyStatsOverlayState();

    std::vector<CheatSection> sections = MakeCheatSections();
    NoclipState noclipState;
    bool statsOverlayEnabled = false;
    PerformanceOverlay::Preset statsOverlayPreset = PerformanceOverlay::Preset::Full;
    std::string lastNotify;
    float lastNotifyTime = 0;
};

} // namespace Vardello::Cheats
