/*
 * Runs a station's slot machine from opening to closing and carries each result between the
 * station and the parts that show it. A tap or auto-spin leads to OnSpin, where the station draws
 * a result that waits in currentResult while the reels turn. When they stop, OnAllSpinsComplete
 * takes it out, has the station pay it, and starts the celebration, the counters and perhaps the
 * next auto-spin. BindStation builds the parts that depend on the level, on opening and again
 * after an upgrade. Closing drops the pending result here and leaves its payment to the station.
 */
#include "ui/screens/slot_trainer/SlotTrainerWindow.h"

#include "economy/slot_trainer/SlotTrainerCVars.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/platform/Preferences.h"
#include "ui/hud/header/HeaderWindow.h"
#include "ui/hud/hints/SlotTrainerTutorialHint.h"
#include "ui/hud/hud/HudWindow.h"
#include "ui/hud/hud/InteractionSlotView.h"
#include "ui/screens/minimap/MinimapWindow.h"
#include "ui/screens/notifications/NotificationWindow.h"
#include "ui/screens/slot_trainer/SlotCelebration.h"
#include "ui/screens/slot_trainer/SlotCounters.h"
#include "ui/screens/slot_trainer/SlotLights.h"
#include "ui/screens/slot_trainer/SlotReels.h"
#include "ui/screens/slot_trainer/SlotSpinButton.h"
#include "ui/screens/slot_trainer/SlotStationPanel.h"
#include "ui/screens/slot_trainer/StationPreview.h"
#include "world/sound/SoundManager.h"
#include "world/sound/SoundNames.h"

namespace Vardello::UI::SlotTrainer {

namespace {

constexpr const char* NotEnoughEnergyHintLocKey = "SLOT_TRAINING_NOT_ENOUGH_ENERGY";
constexpr const char* NotEnoughGoldHintLocKey = "SLOT_TRAINING_NOT_ENOUGH_GOLD";
constexpr const char* TutorialOpenCountKey = Interaction::InteractionSlotView::TutorialSeenKey;
constexpr float AutoSpinPause = 0.3f;

void ShowMainScreen(bool shown)
{
    SimWindowBase* const windows[] = {Service<HudWindow>::Get(), Service<Header::HeaderWindow>::Get()};
    for (SimWindowBase* window : windows) {
        if (window && shown)
            window->Open();
        else if (window)
            window->Close(/*force=*/true);
    }
    if (auto* minimap = Service<Minimap::MinimapWindow>::Get(); minimap && shown)
        minimap->Unhide();
    else if (minimap)
        minimap->Hide();
}

} // namespace

void SlotTrainerWindow::DebugForceCombo(SlotComboType type)
{
    SlotTrainerStation* station = CurrentBuilding();
    if (!IsOpen() || !station || !player || station->IsSpinInProgress())
        return;
    // From here the result takes the ordinary path: OnAllSpinsComplete pays and celebrates it when
    // the reels stop.
    currentResult = station->DebugForceSpin(BuildForcedSymbols(type, station->GetUnlockedSymbols()));
    reels->Spin(*currentResult, /*skipAnimation=*/false);
}

void SlotTrainerWindow::OnOpen()
{
    player = Service<PlayerController>::Get();
    SlotTrainerStation* station = CurrentBuilding();
    if (!station || !player) {
        // Gives up before the main screen is hidden or anything is subscribed.
        Close();
        return;
    }
    ShowMainScreen(false);
    BindStation();
    lights->SpawnLightBulbs();
    lights->SetLightBulbsIdle();

    reels->OnAllSpinsComplete.Subscribe(WhileOpen(), [this] { OnAllSpinsComplete(); });
    spinButton->OnTapped.Subscribe(WhileOpen(), [this] { OnSpinButtonClick(); });
    spinButton->OnHeld.Subscribe(WhileOpen(), [this] { ActivateAutoSpin(); });
    panel->upgradeButton->OnClick.Subscribe(WhileOpen(), [this] { OnUpgrade(); });

    station->StartTraining();
    preview->SetCamera(station->previewCamera);
    TryShowTutorial();
}

void SlotTrainerWindow::OnClose()
{
    DismissHint(tutorialHint);
    StopAutoSpin();
    // With the result gone, a completion that still arrives returns early in OnAllSpinsComplete,
    // so the window does not pay a spin that is left to StopTraining.
    currentResult.reset();
    shownResult.reset();
    panel->Cleanup();
    celebration->Cleanup();
    reels->Cleanup();
    lights->CleanupLightBulbs();
    counters->Cleanup();
    preview->SetCamera(nullptr);
    if (auto* banners = Service<Notifications::NotificationWindow>::Get())
        banners->Clear();

    // The main screen first: the station pays out a spin that is still running, and what that completes may hide it.
    ShowMainScreen(true);
    if (SlotTrainerStation* station = CurrentBuilding())
        station->StopTraining();
}

void SlotTrainerWindow::Refresh(SlotTrainerStation& station, const PlayerController* /*currentPlayer*/)
{
    const bool spinning = station.IsSpinInProgress();
    // Auto-spin counts as busy too, which covers the pause between two of its spins, when no spin
    // is in progress.
    panel->UpdateUpgradeButton(station, HasGoldForUpgrade(), spinning || autoSpinActive);
    spinButton->Show({station.EnergyConsume(), HasEnergyForSpin(), spinning, autoSpinActive});
}

void SlotTrainerWindow::BindStation()
{
    const std::vector<std::string> symbols = CurrentBuilding()->GetUnlockedSymbols();
    panel->Refresh(*CurrentBuilding());
    // An upgrade makes new reels, which must not contradict the banner.
    reels->Spawn(symbols, shownResult ? &*shownResult : nullptr);
    counters->Spawn(*player, symbols);
}

void SlotTrainerWindow::TryShowTutorial()
{
    const int openings = Preferences::GetInt(TutorialOpenCountKey);
    // The sum is made in double, so the largest int does not overflow in the addition.
    Preferences::SetInt(TutorialOpenCountKey, TruncateToInt(openings + 1.0));
    Preferences::Save();
    // Compares the count from before this opening: with tutorialShowCount at 2, the hint appears
    // at counts 0 and 1 and no longer at 2.
    if (openings < tutorialShowCount && handPointSprite)
        tutorialHint =
            SlotTrainerTutorialHint::Show("SlotTrainerTutorialHint", spinButton->Object().Get<RectTransform>(),
                                          handPointSprite, handPointRotation, handPointOffset.y, handPointOffset.x);
}

void SlotTrainerWindow::OnUpgrade()
{
    // An upgrade replaces the reels, so it has to wait until they rest.
    SlotTrainerStation* station = CurrentBuilding();
    if (!station || station->IsSpinInProgress())
        return;
    // Checked apart from TryUpgrade so that a lack of gold gets its own notice; any other refusal
    // by the station passes silently.
    if (!HasGoldForUpgrade()) {
        Notifications::Notify(NotEnoughGoldHintLocKey);
    } else if (station->TryUpgrade()) {
        // The same binding as on opening, so the panel, the reels and the counters all take up the
        // new level together.
        BindStation();
        panel->CelebrateUpgrade();
        Sound::PlayOneShot(Sound::SoundNames::UI_CLICK_UPGRADE);
    }
}

bool SlotTrainerWindow::HasGoldForUpgrade() const
{
    const SlotTrainerStation* station = CurrentBuilding();
    return station && player && player->wallet && player->wallet->CanSpend(station->GetUpgradeCost());
}

void SlotTrainerWindow::OnSpinButtonClick()
{
    DismissHint(tutorialHint);
    // Comes before the energy check, so a tap during auto-spin stops it even when the energy has
    // run out. A spin already running still finishes and pays.
    if (autoSpinActive) {
        StopAutoSpin();
    } else if (HasEnergyForSpin()) {
        Sound::PlayOneShot(Sound::SoundNames::UI_CLICK_SPIN);
        OnSpin();
    } else {
        Notifications::Notify(NotEnoughEnergyHintLocKey);
    }
}

void SlotTrainerWindow::ActivateAutoSpin()
{
    if (autoSpinActive || !HasEnergyForSpin())
        return;
    autoSpinActive = true;
    spinButton->ConsumePress();
    // A running spin leads to the next by itself.
    if (!IsSpinning())
        ContinueAutoSpin();
}

bool SlotTrainerWindow::HasEnergyForSpin() const
{
    const SlotTrainerStation* station = CurrentBuilding();
    return station && player && player->CanSpendEnergy(static_cast<float>(station->EnergyConsume()));
}

bool SlotTrainerWindow::OnSpin()
{
    // The energy check also establishes that the station and the player exist, before either is
    // dereferenced.
    const std::optional<SlotSpinResult> result =
        HasEnergyForSpin() ? CurrentBuilding()->TrySpin(*player) : std::nullopt;
    if (!result)
        return false;
    // Stored before the reels start, because OnAllSpinsComplete takes the result from here and
    // does nothing without one.
    currentResult = result;
    lights->SetLightBulbsSpinning();
    reels->Spin(*result, SlotTrainerCVars::SkipSlotAnimation());
    return true;
}

void SlotTrainerWindow::OnAllSpinsComplete()
{
    // Emptied at once, so IsSpinning is already false for everything below, and a repeated
    // completion finds nothing to pay.
    const std::optional<SlotSpinResult> result = std::exchange(currentResult, std::nullopt);
    SlotTrainerStation* station = CurrentBuilding();
    if (!result || !station || !player)
        return;
    // The counters must learn of the gains before the station applies them to the player.
    counters->PrepareDeferredStatGains(*result);
    station->ApplyRewards(*result, *player);
    // The reward may have completed a quest, whose sequel can take the player away.
    if (!IsOpen())
        return;

    celebration->DisplayComboResult(*result);
    // Kept after the spin has paid, so that BindStation can hand it to the reels if an upgrade
    // rebuilds them.
    shownResult = result;
    celebration->PlayComboCelebration(*result);
    counters->PlayRewardAnimations(*result, *reels);
    lights->SetLightBulbsAllOn();
    panel->Refresh(*station);

    // Energy is looked at after the payment, so energy won by this spin can keep auto-spin going.
    if (autoSpinActive && HasEnergyForSpin())
        autoSpinDelay = Tweens::DelayedCall(*this, AutoSpinPause, [this] { ContinueAutoSpin(); });
    else
        StopAutoSpin();
}

void SlotTrainerWindow::ContinueAutoSpin()
{
    // A refusal while a spin is running does not end auto-spin, since that spin's completion
    // schedules the next one. With nothing running, nothing would continue it, so the flag has to
    // be cleared.
    if (!OnSpin() && !IsSpinning())
        StopAutoSpin();
}

void SlotTrainerWindow::StopAutoSpin()
{
    // Clearing the flag alone would not be enough: ContinueAutoSpin does not look at it, so a
    // delay left pending would still start a spin.
    autoSpinDelay.Kill();
    autoSpinActive = false;
}

} // namespace Vardello::UI::SlotTrainer
