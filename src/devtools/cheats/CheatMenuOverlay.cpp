/*
 * Draws the in-game cheat menu and carries out its lasting modes. Draw lays out the title, the
 * cheat sections, the mode switches and the time scale, and handles clicks as it goes, while Track
 * applies god mode and noclip from the flags that those clicks set. Results pass through Notify,
 * which logs them and keeps the latest for a short toast. The performance overlay's switch and
 * preset are stored in the preferences and restored in OnCreate.
 */
#include "devtools/cheats/CheatMenuOverlay.h"

#include "combat/units/PlayerController.h"
#include "devtools/autoplay/AutoplayController.h"
#include "devtools/gui/Gui.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"

namespace Vardello::Cheats {

using Preset = PerformanceOverlay::Preset;

namespace {

constexpr Rect FirstPlace{20, 20, 360, 680};
constexpr float TitleHeight = 44;
constexpr float Padding = 10;
constexpr float ButtonHeight = 38;
constexpr float ChoiceHeight = 30;
constexpr float ToastSeconds = 1.8f;

const char* OnOrOff(bool on)
{
    return on ? "ON" : "OFF";
}

bool MenuButton(std::string_view label, Color color, float width = 0, float height = ButtonHeight)
{
    return Gui::Button(label,
                       {.color = color, .height = height, .width = width, .text = {15, CheatMenuOverlay::TEXT, true}});
}

// The colour only reflects the state passed in; the result reports a click, and the caller must
// flip the state itself.
bool ToggleButton(std::string_view label, bool on, float width = 0, float height = ButtonHeight)
{
    return MenuButton(label, on ? CheatMenuOverlay::BTN_ACTIVE : CheatMenuOverlay::BTN_GRAY, width, height);
}

void Section(std::string_view title)
{
    Gui::Gap(8);
    Gui::Label(ToUpper(title), {12, {0.55f, 0.75f, 1}, true});
    Gui::Fill(Gui::Reserve(1), Colors::White.WithAlpha(0.1f));
    Gui::Gap(2);
}

/// True when its close button has been clicked.
bool DrawTitle()
{
    constexpr float CloseSide = 28;
    const Rect row = Gui::Reserve(CloseSide);
    // The header reaches over the panel's padding on both sides: a row 340 wide gives a bar 360
    // wide.
    const Vec2 corner = row.Min() - Vec2(Padding);
    Gui::Fill({corner.x, corner.y, row.width + 2 * Padding, TitleHeight + 4}, CheatMenuOverlay::BG_HEADER, 8);
    Gui::Tag(corner + Vec2(14, 6), "🛠 Cheats", {18, CheatMenuOverlay::TEXT, true});
    Gui::Tag(corner + Vec2(14, 30), "F1 to toggle · drag title to move", {10, CheatMenuOverlay::TEXT_MUTED});

    Gui::Beside(row.width - CloseSide);
    const bool closed = Gui::Button("×", {.height = CloseSide,
                                          .width = CloseSide,
                                          .text = {18, CheatMenuOverlay::TEXT, true},
                                          .hotColor = CheatMenuOverlay::BTN_RED});
    Gui::Gap(8);
    return closed;
}

void DrawTimeScale()
{
    static constexpr float Speeds[] = {0.5f, 1, 2, 5, 10};
    float timeScale = Time::DeveloperSpeed();
    Section("Time Scale — x" + FormatNumber(timeScale, "0.0"));
    // The slider edits a local copy, which is written back only on a change. The buttons below
    // compare against that copy, so their highlight follows the slider within the same draw.
    if (Gui::Slider(timeScale, 0.1f, 10))
        Time::SetDeveloperSpeed(timeScale);
    Gui::Gap(4);
    Gui::Columns(std::size(Speeds), [timeScale](int index, float width) {
        const float speed = Speeds[index];
        if (ToggleButton(fmt::format("x{}", speed), Approximately(speed, timeScale), width, ChoiceHeight))
            Time::SetDeveloperSpeed(speed);
    });
}

} // namespace

void CheatMenuOverlay::OnCreate()
{
    // A second overlay, such as one in a newly loaded scene, removes itself before it can take
    // over the services that the first one registered.
    if (Instance()) {
        SetEnabled(false);
        Object().Destroy();
        return;
    }
    Service<CheatMenuOverlay>::Set(this);
    Service<UI::ICheatMenu>::Set(this);
    Service<IMoveSpeedCheat>::Set(this);
    Scenes::KeepAcrossScenes(Object());

    statsOverlayEnabled = Preferences::GetInt(StatsOverlayEnabledPrefKey) == 1;
    // The preset is stored as its number, so renumbering the enumerators would change the meaning
    // of saved choices. Without a saved one, Full applies.
    statsOverlayPreset = Preset{Preferences::GetInt(StatsOverlayPresetPrefKey, static_cast<int>(Preset::Full))};
    // While the overlay is switched off, nothing is created for it at startup.
    if (statsOverlayEnabled)
        ApplyStatsOverlayState();
}

float CheatMenuOverlay::GetMoveSpeedMultiplier() const
{
    // Sprinting needs both noclip and a held Shift key; otherwise the factor of 1 leaves the speed
    // unchanged.
    return noclip && (Inputs::IsHeld(Key::LeftShift) || Inputs::IsHeld(Key::RightShift)) ? NoclipSprintMultiplier : 1;
}

void CheatMenuOverlay::Notify(std::string message)
{
    Log::Info("[Cheat] {}", message);
    // The message is moved from here, so it has to be logged first.
    lastNotify = std::move(message);
    // Unscaled time keeps the toast equally long at any time scale chosen in this menu.
    lastNotifyTime = Time::UnscaledNow();
}

void CheatMenuOverlay::Track()
{
    if (PlayerController* player = Service<PlayerController>::Get(); player && godMode)
        player->SetHp(player->hpMax.Value());
    // Called with the flag off as well, so that switching noclip off also reaches the state
    // object.
    noclipState.Apply(noclip);
}

void CheatMenuOverlay::Draw()
{
    const Gui::PanelLook look{FirstPlace, CheatMenuOverlay::BG, TitleHeight, Padding};
    Gui::Panel("Cheats", look, [this] {
        if (DrawTitle())
            Toggle();
        // The title is drawn before this area, so it stays in place while the sections scroll.
        Gui::ScrollArea("Sections", 0, [this] {
            DrawSections();
            DrawModes();
            DrawTimeScale();
        });
    });
    // Drawn outside the panel, so the toast does not scroll with its contents.
    DrawToast();
}

void CheatMenuOverlay::DrawSections()
{
    for (const CheatSection& section : sections) {
        Section(section.title);
        for (const std::vector<CheatButton>& row : section.rows)
            Gui::Columns(static_cast<int>(row.size()), [&](int index, float width) {
                if (MenuButton(row[index].label, row[index].color, width))
                    Notify(row[index].run());
            });
    }
}

void CheatMenuOverlay::DrawModes()
{
    Section("Modes");
    Autoplay::AutoplayController* bot = Autoplay::AutoplayController::Instance();
    // Without a bot the switch reads OFF, and a click only explains why nothing starts.
    const bool botRuns = bot && bot->running;
    if (ToggleButton(fmt::format("▶ Autoplay: {}", OnOrOff(botRuns)), botRuns)) {
        if (bot)
            bot->Toggle();
        else
            Notify("Autoplay not initialized");
    }
    if (ToggleButton(fmt::format("🛡 God Mode: {}", OnOrOff(godMode)), godMode)) {
        // The button has been drawn with the old state by now, so its label and colour change at
        // the next draw.
        godMode = !godMode;
        Notify(fmt::format("🛡 God {}", OnOrOff(godMode)));
    }
    if (ToggleButton(noclip ? "👻 Noclip: ON — walk through walls" : "👻 Noclip: OFF", noclip)) {
        noclip = !noclip;
        Notify(fmt::format("👻 Noclip {}", OnOrOff(noclip)));
    }
    DrawStatsOverlaySwitches();
}

void CheatMenuOverlay::DrawStatsOverlaySwitches()
{
    static constexpr std::pair<const char*, Preset> Presets[] = {
        {"FPS", Preset::Fps}, {"FPS+RAM", Preset::FpsAndMemory}, {"Full", Preset::Full}};
    if (ToggleButton(fmt::format("📊 Performance: {}", OnOrOff(statsOverlayEnabled)), statsOverlayEnabled))
        ToggleStatsOverlay();
    if (statsOverlayEnabled)
        Gui::Columns(std::size(Presets), [this](int index, float width) {
            // Choosing a preset saves and applies it immediately; the buttons appear only while
            // the overlay is on.
            const auto [label, preset] = Presets[index];
            if (ToggleButton(label, preset == statsOverlayPreset, width, ChoiceHeight))
                SetStatsOverlayPreset(preset);
        });
}

void CheatMenuOverlay::DrawToast() const
{
    if (!lastNotify.empty() && Time::UnscaledNow() - lastNotifyTime < ToastSeconds)
        Gui::Toast(lastNotify);
}

void CheatMenuOverlay::ToggleStatsOverlay()
{
    statsOverlayEnabled = !statsOverlayEnabled;
    Preferences::SetInt(StatsOverlayEnabledPrefKey, statsOverlayEnabled);
    ApplyStatsOverlayState();
    Notify(fmt::format("📊 Performance overlay {}", OnOrOff(statsOverlayEnabled)));
}

void CheatMenuOverlay::SetStatsOverlayPreset(Preset preset)
{
    statsOverlayPreset = preset;
    Preferences::SetInt(StatsOverlayPresetPrefKey, static_cast<int>(preset));
    ApplyStatsOverlayState();
}

void CheatMenuOverlay::ApplyStatsOverlayState()
{
    // An overlay that is already registered is reused, and the template is instantiated only when
    // there is none.
    PerformanceOverlay* overlay = Service<PerformanceOverlay>::Get();
    if (!overlay && statsOverlayTemplate)
        overlay = &statsOverlayTemplate.Instantiate(&Object()).Get<PerformanceOverlay>();
    if (!overlay) {
        Notify("📊 The performance overlay's template is not assigned");
        return;
    }
    // The preset is set before enabling, so the overlay never comes on with an outdated one.
    overlay->preset = statsOverlayPreset;
    overlay->SetEnabled(statsOverlayEnabled);
}

} // namespace Vardello::Cheats
