#include "ui/screens/buildings/GoldMineUI.h"

#include "economy/wallet/CurrenciesModel.h"
#include "foundation/text/LocalizationUtils.h"

namespace Vardello {

using LocalizationUtils::Localize;

void GoldMineUI::OnOpen()
{
    OnClick(*collectButton, &GoldMine::TryCollect);
    OnClick(*income.upgradeButton, [](GoldMine& mine, PlayerController* player) { mine.income.TryUpgrade(player); });
    OnClick(*capacity.upgradeButton,
            [](GoldMine& mine, PlayerController* player) { mine.capacity.TryUpgrade(player); });
}

void GoldMineUI::Refresh(GoldMine& mine, const PlayerController* player)
{
    currentGoldText->SetText(std::to_string(FloorToInt(mine.currentGold)));
    collectButton->SetInteractable(mine.currentGold >= 1);
    income.Refresh(mine.income, "MINE_INCOME", player);
    capacity.Refresh(mine.capacity, "MINE_CAPACITY", player);
}

void GoldMineUI::TrackRow::Refresh(const GoldMine::Track& track, const char* valueKey,
                                   const PlayerController* player) const
{
    const Cost cost = track.UpgradeCost();
    valueText->SetText(Localize(valueKey, RoundToInt(track.Value()), RoundToInt(track.baseValue)));
    levelText->SetText(Localize("MINE_LEVEL", track.level, MaxLevel));
    costText->SetText(fmt::format("{}", cost.Get(CurrencyNames::GOLD)));
    upgradeButton->SetInteractable(track.level < MaxLevel && player && player->wallet->CanSpend(cost));
}

} // namespace Vardello
