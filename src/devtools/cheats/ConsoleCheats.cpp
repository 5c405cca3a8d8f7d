/*
 * Carries out the console's actions on the player, wallet, windows and services that the caller
 * passes in, and reports each in the log. Small factories build the loot for the reward actions,
 * and one helper does all writing of main stats. The combo unlocks are shared with the cheat menu.
 * The slot machine actions differ: they take no window, but look it up and need it open.
 */
#include "devtools/cheats/ConsoleCheats.h"

#include "combat/combos/ComboMastery.h"
#include "combat/combos/ComboNames.h"
#include "combat/combos/RuntimeCombo.h"
#include "combat/units/PlayerController.h"
#include "devtools/cheats/ProgressCheats.h"
#include "economy/loot/LootKinds.h"
#include "economy/loot/PendingRewards.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/core/Strings.h"
#include "foundation/services/EnumNames.h"
#include "online/ads/RewardedAdSystem.h"
#include "ui/hud/overlays/LootRewardWindow.h"
#include "ui/screens/minimap/MinimapWindow.h"
#include "ui/screens/settings/RateUsWindow.h"
#include "ui/screens/shop/ShopWindow.h"
#include "ui/screens/slot_trainer/SlotTrainerWindow.h"

namespace Vardello::Cheats::ConsoleCheats {

using Loot::LootPtr;
using Stats::MainStatType;

namespace {

// An amount to add on top of the balance, not a balance to set.
constexpr int Plenty = 99999;
// The order matters: AddAllJokers logs the caps by index, 0 as Common up to 4 as Street.
constexpr std::array JokerKeys{CurrencyNames::JOKER_COMMON, CurrencyNames::JOKER_RARE, CurrencyNames::JOKER_EPIC,
                               CurrencyNames::JOKER_LEGENDARY, CurrencyNames::JOKER_STREET};

LootPtr Gold(double amount)
{
    return std::make_shared<Loot::CurrencyLoot>(CurrencyNames::GOLD, amount);
}

LootPtr Energy(double amount)
{
    return std::make_shared<Loot::EnergyLoot>(amount);
}

LootPtr Experience(MainStatType type, double amount)
{
    return std::make_shared<Loot::StatLoot>(type, amount);
}

// The stat comes first, so that the clamp sees the maximum that results from it. If hpMax ends at
// 120, 150 hit points drop to 120, while 80 stay 80; this never heals.
void SetMainStatValue(PlayerController& player, MainStatType type, float value)
{
    player.stats.GetByType(type)->SetExp(value);
    player.SetHp(std::min<double>(player.Hp(), player.hpMax.Value()));
}

} // namespace

void AddEnergy100(PlayerController& player)
{
    player.AddEnergy(100);
    Log::Info("[Cheat] Added 100 energy");
}

void AddEnergyAndGold(PlayerController& player)
{
    // Sets a total worked out from the present energy, so 50 becomes 350.
    player.SetEnergy(player.Energy() + 300, true);
    player.wallet->Add(CurrencyNames::GOLD, 10000);
    Log::Info("[Cheat] Added 300 energy + 10K gold");
}

void AddAllCurrency(PlayerController& player)
{
    // The key list also holds the NONE placeholder, which must not reach the wallet.
    for (const std::string& key : CurrencyNames::GetAllCurrencyKeys())
        if (key != CurrencyNames::NONE)
            player.wallet->Add(key, Plenty);
    Log::Info("[Cheat] Added {} of all currencies (jokers capped at max)", Plenty);
}

void AddAllJokers(PlayerController& player)
{
    for (const char* key : JokerKeys)
        player.wallet->Add(key, Plenty);
    // Reads the limit and not the balance, so the log shows the caps that the wallet holds for the
    // jokers.
    const auto cap = [&player](int index) { return player.wallet->GetFull(JokerKeys[index]).maxAmount; };
    Log::Info("[Cheat] Added all jokers to max: Common={}, Rare={}, Epic={}, Legendary={}, Street={}", cap(0), cap(1),
              cap(2), cap(3), cap(4));
}

void ClearAllCurrency(PlayerController& player)
{
    // Spends exactly what is there: a balance of 730 is spent as 730. The wallet is captured by
    // reference, which is fine as the lambda doesn't leave this function.
    const auto clear = [&wallet = *player.wallet](const std::string& key) { wallet.Spend(key, wallet.Get(key)); };
    clear(CurrencyNames::GOLD);
    clear(CurrencyNames::GEMS);
    std::ranges::for_each(JokerKeys, clear);
    // Shards have one currency per combo, so their keys are derived from the combo names.
    // Currencies outside these groups keep their balance.
    for (const std::string& combo : ComboNames::GetNames())
        if (combo != ComboNames::NONE)
            clear(CurrencyNames::GetShardKey(combo));
    Log::Info("[Cheat] Cleared all currencies to 0");
}

void Add1000Gems(PlayerController& player)
{
    player.wallet->Add(CurrencyNames::GEMS, 1000);
    Log::Info("[Cheat] Added 1000 GEMS");
}

void UnlockAllCombos(PlayerController& player)
{
    // The unlocking happens while the argument of the log call is evaluated; removing the log line
    // would remove the cheat. MaxAllCombos works the same way.
    Log::Info("[Cheat] Unlocked {} combos", UnlockEveryCombo(player));
}

void MaxAllCombos(PlayerController& player)
{
    Log::Info("[Cheat] Maxed all {} combos (tier + level)", MaxEveryCombo(player));
}

void MasteryLevelUp(PlayerController& player, const std::string& comboKey)
{
    const Combat::RuntimeCombo* combo = player.combos.Get(comboKey);
    // Covers both an unknown key and a combo without mastery; the two end in the same log message.
    Combat::ComboMastery* mastery = combo ? combo->Mastery() : nullptr;
    if (!mastery) {
        Log::Info("[Cheat] Combo '{}' not found or no mastery", comboKey);
        return;
    }
    // The number of uses is read once, before the loop. Reading it again on each pass could pick
    // up the requirement of the next level and carry on past this one. With 3 uses left, AddUse
    // runs three times; with 0 the level stays and is still logged.
    for (int uses = mastery->RemainingUses(); uses > 0; --uses)
        mastery->AddUse();
    Log::Info("[Cheat] {} mastery → lvl {}", comboKey, mastery->Level());
}

void SetSelectedMainStatValueCheat(PlayerController& player, MainStatType type, float value)
{
    // Clamped before both the write and the log, so -5 is stored and reported as 0.
    value = std::max(value, 0.f);
    SetMainStatValue(player, type, value);
    Log::Info("[Cheat] Set {} value to {}", EnumNames<MainStatType>::GetName(type), FormatNumber(value, "0.##"));
}

void SetAllMainStatsValueCheat(PlayerController& player, float value)
{
    value = std::max(value, 0.f);
    // Hit points are clamped again after each stat, so the order of the stats doesn't matter to
    // the caller.
    for (const MainStatType type : TrainedStats)
        SetMainStatValue(player, type, value);
    Log::Info("[Cheat] Set all main stats to {}", FormatNumber(value, "0.##"));
}

void DropTestLoot(LootRewardWindow& window)
{
    window.ShowRewards({Energy(200), Energy(500), Gold(500), Gold(1500), Gold(2500)});
    Log::Info("[Cheat] Dropped test loot");
}

void EnqueueOnePendingReward(Loot::PendingRewards& rewards)
{
    rewards.Enqueue(Experience(MainStatType::HP, 50));
    Log::Info("[Cheat] Enqueued 1 pending reward (StatLoot HP +50)");
}

void EnqueueMixedPendingRewards(Loot::PendingRewards& rewards)
{
    // Kept in a named list so that its size, 5 here, can be logged after the call.
    const Loot::LootList mixed{Gold(500), std::make_shared<Loot::CurrencyLoot>(CurrencyNames::GEMS, 100), Energy(200),
                               Experience(MainStatType::Hands, 30), Experience(MainStatType::HP, 50)};
    rewards.Enqueue(mixed);
    Log::Info("[Cheat] Enqueued mixed pending rewards ({} items)", mixed.size());
}

void OpenRateUsWindow(UI::RateUs::RateUsWindow& window)
{
    window.Open();
    Log::Info("[Cheat] Opened RateUsWindow");
}

void RevealAllFog(UI::Minimap::MinimapWindow& minimap)
{
    minimap.CheatRevealAllFog();
    Log::Info("[Cheat] Fog revealed");
}

void ShowRewardedAdNow(Ads::RewardedAdSystem& ads)
{
    ads.ShowAdNow();
    Log::Info("[Cheat] Forcing rewarded ad to show NOW");
}

void OpenShop(UI::Shop::ShopWindow& shop)
{
    shop.Open();
    Log::Info("[Cheat] Opened ShopWindow");
}

void ResetShopFreeCooldown(UI::Shop::ShopWindow& shop)
{
    shop.ResetFreeCooldown();
    Log::Info("[Cheat] Reset shop free cooldown");
}

void ResetShopRefresh(UI::Shop::ShopWindow& shop)
{
    shop.ResetRefreshCooldown();
    Log::Info("[Cheat] Reset shop refresh cooldown");
}

// The shared path of the three shortcuts below. The window has to exist and be open; otherwise
// nothing is forced or remembered for later, and the log only gives a hint.
void ForceSlotCombo(SlotTrainer::SlotComboType type)
{
    auto* window = Service<UI::SlotTrainer::SlotTrainerWindow>::Get();
    if (window && window->IsOpen())
        window->DebugForceCombo(type);
    else
        Log::Info("[Cheat] Open a Slot Trainer first to trigger a forced combo.");
}

void ForceSlotJackpot()
{
    ForceSlotCombo(SlotTrainer::SlotComboType::StatJackpot);
}

void ForceSlotEnergyJackpot()
{
    ForceSlotCombo(SlotTrainer::SlotComboType::EnergyJackpot);
}

void ForceSlotPair()
{
    ForceSlotCombo(SlotTrainer::SlotComboType::Pair);
}

} // namespace Vardello::Cheats::ConsoleCheats
