#pragma once

#include "legacy/core/Callbacks.h"
#include "legacy/core/GameData.h"
#include "legacy/core/Price.h"
#include "legacy/models/balance/BaseStats.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"
#include "legacy/models/stats/StatContainer.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::ItemEntry;
using Data::Scripts::ItemSlotEntry;
using Data::Scripts::ItemSlotType;

/// A saved item: its level, rarity and wearer. While equipped it raises its wearer's stats, at the level it had when
/// the older root started; in the bag it puts nothing on any unit.
class ItemModel final : public ChildModel<ItemEntry, ItemData> {
public:
    ItemModel(Engine::Lifetime lifetime, std::shared_ptr<const ItemEntry> entry, std::shared_ptr<ItemData> data);

    Stats::StatContainer<Stats::StatParameters>& Stats() { return stats; }
    std::string ItemKey() const { return Data().ItemKey->Value().value_or(""); }
    const std::string& Guid() const { return Data().Guid(); }
    Data::Scripts::ItemType Type() const { return Entry().type; }
    ItemSlotType SlotType() const { return Entry().slotType; }
    std::int32_t Level() const { return Data().Level->Value(); }
    std::int32_t MaxLevel() const { return Data().MaxLevel->Value(); }
    /// The level whose bonus the item gives: the one it had when the older root started, or when it was made.
    std::int32_t LevelInEffect() const { return levelInEffect; }
    Data::Scripts::Rarity Rarity() const { return Data::Scripts::SavedRarity(Data().Rarity->Value()); }
    bool IsEquipped() const { return Data().IsEquipped->Value(); }
    /// The wearer's unit key; none while not equipped.
    const Text& OwnerUnit() const { return Data().OwnerUnit->Value(); }
    Utils::Price UpgradePrice() const { return upgradePrice.Value(); }
    bool CanBeUpgraded() const;
    /// Pays and raises the level, saving the raised level at once.
    bool TryUpgrade();
    bool TryUnEquip();
    /// Takes the place of the item in its slot, for the unit kind.
    bool TryEquip(const std::string& ownerUnit);

    void OnInitialize() override;

private:
    /// Moves the bonus to the unit kind that wears the item now, or takes it off when nobody does.
    void FollowWearer(const Balance::AppliedParameters& bonus, const Stats::StatInfo& info);

    Stats::StatContainer<Stats::StatParameters> stats;
    Engine::Computed<Utils::Price> upgradePrice;
    std::int32_t levelInEffect = 1;
    /// The kind that carries the bonus, and the span of its carrying, which ends when the item comes off.
    std::string bonusWearer;
    Engine::LifetimeController wornBonus;
};

/// The inventory: items keyed by guid and grouped by their kind.
class ItemsModel final : public MultiKeyedParentModel<ItemModel, ItemEntry, ItemData> {
public:
    using Items = std::vector<std::shared_ptr<ItemModel>>;

    ItemsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<ItemEntry>> config, GameData& data);

    const Items& All() const { return Values(); }
    /// Equipment that is worn.
    const Items& EquippedItems() const { return equippedItems.Value(); }
    const Items& UnequippedItems() const { return unequippedItems.Value(); }
    /// A new level-1 item of the kind; nothing for a kind the configuration lacks.
    void CreateChild(const std::string& guid, const std::string& itemKey);

    void RegisterFactory() override;
    void RegisterService() override { StoreIn<ItemsModel>(); }

    /// Raised with each item made.
    Callbacks<const std::shared_ptr<ItemModel>&> onItemReceived;

private:
    Engine::Computed<Items> equippedItems;
    Engine::Computed<Items> unequippedItems;
};

/// A place on the body that shows the equipped item of its type.
class ItemSlotModel final : public ChildModel<ItemSlotEntry, ItemSlotData> {
public:
    ItemSlotModel(Engine::Lifetime lifetime, std::shared_ptr<const ItemSlotEntry> entry,
                  std::shared_ptr<ItemSlotData> data);

    ItemSlotType Type() const { return Entry().itemSlotType; }
    /// The first equipped item of the slot's type; null when empty.
    std::shared_ptr<ItemModel> Item() const { return item.Value(); }
    bool IsEmpty() const { return Item() == nullptr; }

private:
    Engine::Computed<std::shared_ptr<ItemModel>> item;
};

class ItemSlotsModel final
    : public AutoConfiguredParentModel<ItemSlotModel, ItemSlotEntry, ItemSlotData, ItemSlotsModel> {
public:
    ItemSlotsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<ItemSlotEntry>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.ItemSlots->Lookup())
    {
    }

    ItemSlotModel& Head() const { return Get("item_slot_head"); }
    ItemSlotModel& Body() const { return Get("item_slot_body"); }
    ItemSlotModel& Hands() const { return Get("item_slot_hands"); }
    ItemSlotModel& Legs() const { return Get("item_slot_legs"); }
};

} // namespace Content::Scripts::DataModels
