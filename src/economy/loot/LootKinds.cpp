/*
 * Defines what each kind of loot gives when it is collected. Currency, gems and shards go to the
 * wallet, energy, experience and potion charges to the player, and quest progress to a running
 * quest whoever the player is. CanCollect tells a pickup whether to fly or wait, but the Collect
 * methods do not ask it again. When the thing to be credited is missing, they give nothing.
 */
#include "economy/loot/LootKinds.h"

#include "combat/combos/PlayerComboSlots.h"
#include "combat/units/PlayerController.h"
#include "economy/potions/HealthPotion.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/services/EnumNames.h"
#include "world/root/GameManager.h"

namespace Vardello::Loot {

namespace {

// Without a player or a wallet the amount is dropped and nothing is logged.
void AddToWallet(PlayerController* player, const std::string& key, double amount)
{
    if (player && player->wallet)
        player->wallet->Add(key, amount);
}

const std::string& NameOf(Stats::MainStatType statType)
{
    return EnumNames<Stats::MainStatType>::GetName(statType);
}

} // namespace

CurrencyLoot::CurrencyLoot(std::string key, double amount) : LootKind(amount), key(std::move(key)) {}

void CurrencyLoot::Collect(PlayerController* player) const
{
    AddToWallet(player, key, amount);
}

std::string CurrencyLoot::ToString() const
{
    return fmt::format("{} {}", amount, key);
}

bool EnergyLoot::CanCollect(const PlayerController* player) const
{
    return player && !player->IsEnergyFull();
}

void EnergyLoot::Collect(PlayerController* player) const
{
    // Clamped while still a double, because converting a value beyond the range of float is
    // undefined. A negative amount becomes 0, so energy loot cannot drain the player.
    if (player)
        player->AddEnergy(static_cast<float>(Clamp<double>(amount, 0, std::numeric_limits<float>::max())));
}

std::string EnergyLoot::ToString() const
{
    return fmt::format("{} Energy", amount);
}

void GemsLoot::Collect(PlayerController* player) const
{
    AddToWallet(player, CurrencyNames::GEMS, amount);
}

std::string GemsLoot::ToString() const
{
    return fmt::format("+{} gems", amount);
}

StatLoot::StatLoot(Stats::MainStatType statType, double amount) : LootKind(amount), statType(statType) {}

std::string StatLoot::StackKey() const
{
    return "stat_" + NameOf(statType);
}

void StatLoot::Collect(PlayerController* player) const
{
    // Covers both a missing player and a stat type for which the player has no entry.
    if (StatXP* stat = player ? player->stats.GetByType(statType) : nullptr)
        stat->AddExp(static_cast<float>(TruncateToInt(amount)));
}

std::string StatLoot::ToString() const
{
    return fmt::format("+{} {}", amount, NameOf(statType));
}

ShardsLoot::ShardsLoot(std::string comboKey, double amount, bool autoEquip, int equipSlotIndex)
    : LootKind(amount), comboKey(std::move(comboKey)), autoEquip(autoEquip), equipSlotIndex(equipSlotIndex)
{
}

std::string ShardsLoot::StackKey() const
{
    // Also the wallet key under which Collect credits the shards, so a balance read with it is the
    // balance of this combo.
    return CurrencyNames::GetShardKey(comboKey);
}

void ShardsLoot::Collect(PlayerController* player) const
{
    if (!player || !player->wallet)
        return;
    // Credited before equipping, because Equip may have to unlock the combo and these shards
    // should count towards that.
    player->wallet->Add(StackKey(), amount);
    if (autoEquip)
        Equip(*player);
}

// Each early exit gives up only the equipping; the shards stay in the wallet.
void ShardsLoot::Equip(PlayerController& player) const
{
    // The lock is checked only when the slot service exists; without it the slot counts as open.
    if (const auto* slots = Service<Combat::PlayerComboSlots>::Get(); slots && !slots->IsSlotUnlocked(equipSlotIndex))
        return Log::Error("[ShardsLoot] Slot {} is locked, cannot auto-equip {}", equipSlotIndex, comboKey);
    Combat::RuntimeCombo* combo = player.combos.Get(comboKey);
    if (!combo)
        return Log::Error("[ShardsLoot] Combo {} not found in inventory", comboKey);
    // TryUnlock runs only for a combo that is still locked, so one already unlocked goes straight
    // to its slot.
    if (!combo->IsUnlocked() && !combo->TryUnlock())
        return Log::Error("[ShardsLoot] Not enough shards to unlock {}", comboKey);

    // Another occupant leaves the slot before the combo enters it. If the combo is already there,
    // this step is passed over.
    if (Combat::RuntimeCombo* occupant = player.combos.ComboInSlot(equipSlotIndex); occupant != combo)
        player.combos.UnequipCombo(occupant);
    player.combos.EquipCombo(combo, equipSlotIndex);
}

std::string ShardsLoot::ToString() const
{
    return fmt::format("+{} {}", amount, StackKey());
}

PotionChargeLoot::PotionChargeLoot(std::string potionKey, double amount)
    : LootKind(amount), potionKey(std::move(potionKey))
{
}

std::string PotionChargeLoot::StackKey() const
{
    // An empty key and the health potion's own key thus give the same stack key.
    return potionKey.empty() ? Potions::PotionNames::HEALTH : potionKey;
}

bool PotionChargeLoot::CanCollect(const PlayerController* player) const
{
    // False without a player or a potion too, so such a pickup rests instead of flying.
    return player && player->healthPotion && player->healthPotion->Charges() < player->healthPotion->MaxCharges();
}

void PotionChargeLoot::Collect(PlayerController* player) const
{
    if (player && player->healthPotion)
        player->healthPotion->Restore(TruncateToInt(amount));
}

std::string PotionChargeLoot::ToString() const
{
    return fmt::format("+{} {}", amount, StackKey());
}

QuestCurrencyLoot::QuestCurrencyLoot(std::string key, double amount, std::string questKey, std::string stepKey)
    : LootKind(amount), key(std::move(key)), questKey(std::move(questKey)), stepKey(std::move(stepKey))
{
}

void QuestCurrencyLoot::Collect(PlayerController* /*player*/) const
{
    const Quests::QuestStorage* quests = GameManager::FindQuests();
    if (!quests || questKey.empty() || stepKey.empty())
        return;
    // A quest that is unknown or no longer running takes no progress, and the record is used up
    // all the same.
    if (Quests::RuntimeQuest* quest = quests->Get(questKey); quest && quest->IsRunning())
        quest->AddProgress(static_cast<float>(amount));
}

std::string QuestCurrencyLoot::ToString() const
{
    return fmt::format("{} {}", amount, key);
}

} // namespace Vardello::Loot
