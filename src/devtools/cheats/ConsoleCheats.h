#pragma once

#include "combat/stats/MainStatType.h"
#include "economy/slot_trainer/SlotSpinResult.h"

#include <string>

namespace Vardello {
class LootRewardWindow;
class PlayerController;
namespace Ads {
class RewardedAdSystem;
}
namespace Loot {
class PendingRewards;
}
namespace UI::Minimap {
class MinimapWindow;
}
namespace UI::RateUs {
class RateUsWindow;
}
namespace UI::Shop {
class ShopWindow;
}
} // namespace Vardello

/// What the console's actions do, each to the service that it is given. Each reports in the log.
namespace Vardello::Cheats::ConsoleCheats {

void AddEnergy100(PlayerController& player);
/// The energy may pass its cap.
void AddEnergyAndGold(PlayerController& player);
void AddAllCurrency(PlayerController& player);
void AddAllJokers(PlayerController& player);
/// Gold, gems, jokers and shards; keys stay.
void ClearAllCurrency(PlayerController& player);
void Add1000Gems(PlayerController& player);

void UnlockAllCombos(PlayerController& player);
void MaxAllCombos(PlayerController& player);
void MasteryLevelUp(PlayerController& player, const std::string& comboKey);

/// A negative value counts as 0.
void SetSelectedMainStatValueCheat(PlayerController& player, Stats::MainStatType type, float value);
void SetAllMainStatsValueCheat(PlayerController& player, float value);

void DropTestLoot(LootRewardWindow& window);
void EnqueueOnePendingReward(Loot::PendingRewards& rewards);
void EnqueueMixedPendingRewards(Loot::PendingRewards& rewards);
void OpenRateUsWindow(UI::RateUs::RateUsWindow& window);
void RevealAllFog(UI::Minimap::MinimapWindow& minimap);
void ShowRewardedAdNow(Ads::RewardedAdSystem& ads);
void OpenShop(UI::Shop::ShopWindow& shop);
void ResetShopFreeCooldown(UI::Shop::ShopWindow& shop);
void ResetShopRefresh(UI::Shop::ShopWindow& shop);
/// Needs the slot machine's screen to be open.
void ForceSlotCombo(SlotTrainer::SlotComboType type);
void ForceSlotJackpot();
void ForceSlotEnergyJackpot();
void ForceSlotPair();

} // namespace Vardello::Cheats::ConsoleCheats
