#pragma once

#include "combat/stats/MainStatType.h"
#include "economy/loot/ALootable.h"
#include "economy/loot/LootViewNames.h"

namespace Vardello::Loot {

/// Gives a kind its Clone.
template <class Kind>
class LootKind : public ALootable {
public:
    using ALootable::ALootable;
    LootPtr Clone() const final { return std::make_shared<Kind>(static_cast<const Kind&>(*this)); }
};

/// Any currency of the wallet.
class CurrencyLoot final : public LootKind<CurrencyLoot> {
public:
    explicit CurrencyLoot(std::string key = {}, double amount = 1);

    std::string key;

    std::string StackKey() const override { return key; }
    std::string LootViewKey() const override { return LootViewNames::CURRENCY; }
    bool CanCollect(const PlayerController*) const override { return true; }
    void Collect(PlayerController* player) const override;
    std::string ToString() const override;
};

/// Energy, which waits on the ground while the player is at the cap.
class EnergyLoot final : public LootKind<EnergyLoot> {
public:
    explicit EnergyLoot(double amount = 1) : LootKind(amount) {}

    std::string StackKey() const override { return "energy"; }
    std::string LootViewKey() const override { return LootViewNames::ENERGY; }
    bool CanCollect(const PlayerController* player) const override;
    void Collect(PlayerController* player) const override;
    std::string ToString() const override;
};

class GemsLoot final : public LootKind<GemsLoot> {
public:
    explicit GemsLoot(double amount = 1) : LootKind(amount) {}

    std::string StackKey() const override { return "gems"; }
    std::string LootViewKey() const override { return LootViewNames::GEMS; }
    bool CanCollect(const PlayerController*) const override { return true; }
    void Collect(PlayerController* player) const override;
    std::string ToString() const override;
};

/// Experience of a main stat, granted in whole points.
class StatLoot final : public LootKind<StatLoot> {
public:
    explicit StatLoot(Stats::MainStatType statType = Stats::MainStatType::NONE, double amount = 1);

    Stats::MainStatType statType;

    std::string StackKey() const override;
    std::string LootViewKey() const override { return LootViewNames::STAT; }
    bool CanCollect(const PlayerController* player) const override { return player != nullptr; }
    void Collect(PlayerController* player) const override;
    std::string ToString() const override;
};

/// Shards of a combo; with autoEquip they also unlock the combo and put it in a slot.
class ShardsLoot final : public LootKind<ShardsLoot> {
public:
    explicit ShardsLoot(std::string comboKey = {}, double amount = 1, bool autoEquip = false, int equipSlotIndex = 0);

    std::string comboKey;
    bool autoEquip;
    int equipSlotIndex;

    std::string StackKey() const override;
    std::string LootViewKey() const override { return LootViewNames::SHARDS; }
    bool CanCollect(const PlayerController*) const override { return true; }
    void Collect(PlayerController* player) const override;
    std::string ToString() const override;

private:
    void Equip(PlayerController& player) const;
};

/// Charges of the health potion, which wait on the ground while it is full.
class PotionChargeLoot final : public LootKind<PotionChargeLoot> {
public:
    explicit PotionChargeLoot(std::string potionKey = {}, double amount = 1);

    /// Empty means the health potion.
    std::string potionKey;

    std::string StackKey() const override;
    std::string LootViewKey() const override { return LootViewNames::POTION; }
    bool CanCollect(const PlayerController* player) const override;
    void Collect(PlayerController* player) const override;
    std::string ToString() const override;
};

/// Progress of a running quest. Quest steps preroll it on enemies; it is never a quest's reward.
class QuestCurrencyLoot final : public LootKind<QuestCurrencyLoot> {
public:
    explicit QuestCurrencyLoot(std::string key = {}, double amount = 1, std::string questKey = {},
                               std::string stepKey = {});

    std::string key;
    std::string questKey;
    std::string stepKey;
    Template customViewPrefab;
    std::optional<Color> customColor;

    std::string StackKey() const override { return key; }
    std::string LootViewKey() const override { return LootViewNames::CURRENCY; }
    Template ViewPrefabOverride() const override { return customViewPrefab; }
    std::optional<Color> LootColor() const override { return customColor; }
    bool CanCollect(const PlayerController*) const override { return true; }
    void Collect(PlayerController* player) const override;
    std::string ToString() const override;
};

} // namespace Vardello::Loot
