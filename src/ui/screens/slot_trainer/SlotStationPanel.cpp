/*
 * Shows a station's details, its upgrade button and the odds in a popup. Refresh writes what
 * depends on the station alone, and UpdateUpgradeButton what also depends on gold and on being
 * busy, so a change of level needs both calls.
 */
#include "ui/screens/slot_trainer/SlotStationPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/IconUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/text/TweenExtensions.h"
#include "ui/screens/slot_trainer/SlotOdds.h"
#include "ui/screens/slot_trainer/TrainingStatView.h"

namespace Vardello::UI::SlotTrainer {

using LocalizationUtils::Localize;
using Stats::TrainingStatViewData;

namespace {

constexpr const char* UpgradeButtonMaxLocKey = "COMBO_UPGRADE_BUTTON_MAX";

// A level above the maximum counts as the maximum too.
bool IsAtMaxLevel(const SlotTrainerStation& station)
{
    return station.Level() >= station.GetMaxLevel();
}

/// The stats that it trains, then those that its next level adds.
std::vector<TrainingStatViewData> BuildRows(const SlotTrainerStation& station)
{
    // At the maximum level the next reward adds no rows; only stats with a current gain are
    // listed.
    const bool isMax = IsAtMaxLevel(station);
    const StatDepend now = station.CurrentReward();
    const StatDepend next = station.NextLevelReward();

    std::vector<TrainingStatViewData> rows;
    for (const char* stat : StatSymbols)
        if (AmountOf(now, stat) > 0 || (!isMax && AmountOf(next, stat) > 0))
            rows.push_back({stat, AmountOf(now, stat), AmountOf(next, stat), isMax});
    // Stats A from 0 to 2, B from 3 to 4 and C from 1 to 1 come out as B, C, A: being stable, it
    // keeps the order of StatSymbols within each group.
    std::ranges::stable_partition(rows, [](const TrainingStatViewData& row) { return row.value > 0; });
    return rows;
}

} // namespace

void SlotStationPanel::Refresh(const SlotTrainerStation& station)
{
    RawImageExtensions::ApplyIconByKey(*trainingIcon, station.StationKey());
    trainingNameText->SetText(Localize(station.StationKey()));
    trainingLevelText->SetText(fmt::format("<size=1.5em>{}</size> lvl", station.Level()));
    trainingDescriptionText->SetText(station.GetDescription());
    trainingStatsGrid->Fill(BuildRows(station));
    upgradeCostText->SetText(IsAtMaxLevel(station) ? Localize(UpgradeButtonMaxLocKey)
                                                   : station.GetUpgradeCost().ToFormattedString(upgradeCostFormat));
    slotOddsPopupText->SetText(BuildSlotOddsText(station.GetUnlockedSymbols(), station.SpinsUntilGuaranteedJackpot()));
}

void SlotStationPanel::UpdateUpgradeButton(const SlotTrainerStation& station, bool hasGold, bool busy)
{
    const bool isMax = IsAtMaxLevel(station);
    const bool offered = !isMax && !busy;
    // Gold is left out here: without it the button still takes clicks, and only the notice, the
    // sprite and the price colour tell of it.
    upgradeButton->SetInteractable(offered);
    upgradeNotifyView->SetActive(offered && hasGold);
    // At the maximum level the button is off yet keeps the can_upgrade look; below it, a busy
    // screen gives cant_upgrade even with enough gold.
    upgradeButtonSpriteStyle->Apply(isMax || (offered && hasGold) ? "can_upgrade" : "cant_upgrade");
    upgradeCostText->SetColor(isMax || hasGold ? upgradeCostNormalColor : upgradeCostNoGoldColor);
}

void SlotStationPanel::CelebrateUpgrade()
{
    TweenExtensions::PunchScale(&trainingLevelText->Object(), 0.3f);
    TweenExtensions::PunchScale(&trainingIcon->Object(), 0.2f);
}

void SlotStationPanel::Cleanup()
{
    trainingStatsGrid->UnFill();
    // Otherwise an open popup would go on showing the odds of the station just left.
    CloseSlotOddsPopup();
}

void SlotStationPanel::OnCreate()
{
    slotOddsInfoButton->OnClick.Subscribe(*this, [this] { OnSlotOddsInfoButtonClick(); });
    for (Button* closer : slotOddsPopupClosers)
        closer->OnClick.Subscribe(*this, [this] { CloseSlotOddsPopup(); });
}

} // namespace Vardello::UI::SlotTrainer
