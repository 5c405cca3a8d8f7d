#pragma once

#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "ui/screens/buildings/BuildingWindow.h"
#include "ui/screens/slot_trainer/SlotSymbols.h"

namespace Vardello::UI::SlotTrainer {

class SlotCelebration;
class SlotCounters;
class SlotLights;
class SlotReels;
class SlotSpinButton;
class SlotStationPanel;
class SlotTrainerTutorialHint;
class StationPreview;

/// The slot machine of a gym station, which takes the place of the HUD. The station draws each spin and pays it; the
/// window decides when, and has its parts show it.
class SlotTrainerWindow final : public BuildingWindow<SlotTrainerWindow, SlotTrainerStation> {
public:
    /// The template's button that closes the window.
    static constexpr const char* ExitButtonName = "Exit";

    Ref<SlotReels> reels;
    Ref<SlotLights> lights;
    Ref<SlotCelebration> celebration;
    Ref<SlotCounters> counters;
    Ref<SlotStationPanel> panel;
    Ref<SlotSpinButton> spinButton;
    Ref<StationPreview> preview;

    /// The hand that points at the spin button on the first openings; none when empty.
    Sprite handPointSprite;
    float handPointRotation = 0;
    Vec2 handPointOffset;
    int tutorialShowCount = 2;
    /// How far the exit button stands inside the safe area's upper right corner.
    Vec2 exitButtonSafeInset{28, 28};

    /// From the start of a spin until it has paid.
    bool IsSpinning() const { return currentResult.has_value(); }
    bool IsAutoSpinning() const { return autoSpinActive; }
    /// For developers: a free spin with a result of that kind. Only while it is open and the reels are at rest.
    void DebugForceCombo(SlotComboType type);

private:
    void OnOpen() override;
    void OnHide() override { StopAutoSpin(); }
    void OnClose() override;
    void Refresh(SlotTrainerStation& station, const PlayerController* currentPlayer) override;

    /// Makes the reels, the counters and the panel those of the station's present level.
    void BindStation();
    void TryShowTutorial();
    void OnUpgrade();
    bool HasGoldForUpgrade() const;

    void OnSpinButtonClick();
    void ActivateAutoSpin();
    bool HasEnergyForSpin() const;
    /// False when the station refuses.
    bool OnSpin();
    void OnAllSpinsComplete();
    void ContinueAutoSpin();
    void StopAutoSpin();

    Ref<PlayerController> player;
    std::optional<SlotSpinResult> currentResult;
    /// The result that the banner announces, which the reels go on showing until the next spin.
    std::optional<SlotSpinResult> shownResult;
    bool autoSpinActive = false;
    Tween autoSpinDelay;
    Ref<SlotTrainerTutorialHint> tutorialHint;
};

} // namespace Vardello::UI::SlotTrainer
