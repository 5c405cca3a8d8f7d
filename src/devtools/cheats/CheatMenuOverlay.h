#pragma once

#include "combat/units/CombatListeners.h"
#include "devtools/cheats/CheatMenuSections.h"
#include "devtools/cheats/NoclipState.h"
#include "devtools/gui/Gui.h"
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

    // The menu's palette: the window, its text, and the fills of its buttons.
    static constexpr Color BG{0.08f, 0.09f, 0.11f, 0.96f};
    static constexpr Color BG_HEADER{0.12f, 0.14f, 0.18f};
    static constexpr Color TEXT{0.92f, 0.94f, 0.98f};
    static constexpr Color TEXT_MUTED{0.60f, 0.64f, 0.72f};
    static constexpr Color BTN_PURPLE{0.42f, 0.24f, 0.72f};
    static constexpr Color BTN_BLUE = Gui::Palette::Accent;
    static constexpr Color BTN_TEAL{0.08f, 0.60f, 0.60f};
    static constexpr Color BTN_GREEN{0.22f, 0.60f, 0.30f};
    static constexpr Color BTN_ORANGE{0.90f, 0.49f, 0.13f};
    static constexpr Color BTN_RED = Gui::Palette::Danger;
    static constexpr Color BTN_GRAY = Gui::Palette::Button;
    /// A switch that is on, or the choice that is made.
    static constexpr Color BTN_ACTIVE{0.26f, 0.70f, 0.28f};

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
