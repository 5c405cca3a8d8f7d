#pragma once

#include "economy/loot/LootKinds.h"
#include "foundation/ui/BaseView.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

// The cards that show one reward each. A grid that holds them is filled with a Loot::LootList.
namespace Vardello::Loot {

/// An icon and an amount, for any kind of record. Data of the wrong kind is logged, and leaves the card as it is.
class LootRewardItemView : public BaseView, public IGridItemView {
public:
    Ref<Image> icon;
    Ref<Text> amountText;

    void Bind(const std::any& data) final;
    void Unbind(const std::any& /*data*/) final { loot = nullptr; }
    const LootPtr& BoundLoot() const { return loot; }

private:
    virtual bool Accepts(const ALootable& /*record*/) const { return true; }
    /// The error for data that it does not accept, up to the data's kind; empty for no error.
    virtual std::string_view Complaint() const { return "[LootRewardItemView] Expected ALootable"; }
    /// Empty for no icon.
    virtual std::string IconKey(const ALootable& record) const { return record.StackKey(); }
    virtual std::string AmountText(const ALootable& record) const;

    LootPtr loot;
};

/// A card for one kind of record.
template <class Kind>
class LootKindView : public LootRewardItemView {
    bool Accepts(const ALootable& record) const final { return typeid(record) == typeid(Kind); }
};

class CurrencyLootView final : public LootKindView<CurrencyLoot> {
    std::string_view Complaint() const override { return "[CurrencyLootRewardView] Expected CurrencyLoot"; }
};

class EnergyLootView final : public LootKindView<EnergyLoot> {
    std::string_view Complaint() const override { return "[EnergyLootRewardView] Expected EnergyLoot"; }
};

class GemsLootView final : public LootKindView<GemsLoot> {
    std::string_view Complaint() const override { return "[GemsLootView] Expected GemsLoot"; }
    std::string IconKey(const ALootable& record) const override;
};

class ShardsLootView final : public LootKindView<ShardsLoot> {
    std::string_view Complaint() const override { return "[ShardsLootView] Expected ShardsLoot"; }
};

class StatLootView final : public LootKindView<StatLoot> {
public:
    /// Empty for a stat that no station trains.
    static std::string GetIconKey(Stats::MainStatType type);

private:
    std::string_view Complaint() const override { return "[StatLootView] Expected StatLoot"; }
    std::string IconKey(const ALootable& record) const override;
};

class PotionChargeLootView final : public LootKindView<PotionChargeLoot> {
    std::string_view Complaint() const override { return {}; }
    std::string AmountText(const ALootable& record) const override { return fmt::format("{}", record.amount); }
};

} // namespace Vardello::Loot
