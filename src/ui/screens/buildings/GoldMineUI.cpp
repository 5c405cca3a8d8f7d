/*
 * Ties the three buttons of the window to the mine's own actions and writes the mine's state into
 * its texts. Both upgrade tracks, income and capacity, go through Show, so one set of rules
 * decides their texts and buttons.
 */
#include "ui/screens/buildings/GoldMineUI.h"

#include "economy/wallet/CurrenciesModel.h"
#include "foundation/text/LocalizationUtils.h"

namespace Vardello {

using LocalizationUtils::Localize;

void GoldMineUI::OnOpen()
{
    OnClick(*collectButton, &GoldMine::TryCollect);
    OnClick(*incomeUpgradeButton, &GoldMine::TryUpgradeIncome);
    OnClick(*capacityUpgradeButton, &GoldMine::TryUpgradeCapacity);
}

void GoldMineUI::Refresh(GoldMine& mine, const PlayerController* player)
{
    // Rounded down to agree with the button: 0.9 gold reads 0 and cannot be collected, 1.0 reads 1
    // and can.
    currentGoldText->SetText(std::to_string(FloorToInt(mine.currentGold)));
    collectButton->SetInteractable(mine.currentGold >= 1);
    Show({*incomeText, *incomeLevelText, *incomeCostText, *incomeUpgradeButton}, "MINE_INCOME",
         mine.GetIncomePerMinute(), mine.baseIncomePerMinute, mine.incomeLevel, mine.GetIncomeUpgradeCost(), player);
    Show({*capacityText, *capacityLevelText, *capacityCostText, *capacityUpgradeButton}, "MINE_CAPACITY",
         mine.GetMaxCapacity(), mine.baseMaxCapacity, mine.capacityLevel, mine.GetCapacityUpgradeCost(), player);
}

void GoldMineUI::Show(const Track& row, const char* valueKey, float value, float baseValue, int level, const Cost& cost,
                      const PlayerController* player)
{
    row.value.SetText(Localize(valueKey, RoundToInt(value), RoundToInt(baseValue)));
    row.level.SetText(Localize("MINE_LEVEL", level, MaxLevel));
    row.cost.SetText(fmt::format("{}", cost.Get(CurrencyNames::GOLD)));
    // The player may be null, so it is tested before its wallet is asked. At level 10 the button
    // is off whatever the wallet holds.
    row.upgrade.SetInteractable(level < MaxLevel && player && player->wallet->CanSpend(cost));
}

} // namespace Vardello
