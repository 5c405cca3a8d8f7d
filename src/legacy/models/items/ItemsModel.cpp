/*
 * Keeps the player's items, their upgrades and who wears them. Saved records hold the state:
 * equipping writes the worn flag and the owner, slots find their item by searching the inventory
 * for that flag, and a reaction in each item moves its stat bonus to the wearing unit kind. Items
 * and slots reach each other through services, so both models must be registered before a slot is
 * read or an item equipped.
 */
#include "legacy/models/items/ItemsModel.h"

#include "legacy/models/balance/Balance.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/units/UnitsModel.h"

namespace Content::Scripts::DataModels {

namespace {

ItemsModel::Items Equipment(const ItemsModel::Items& items, bool equipped)
{
    ItemsModel::Items kept;
    // Items of other types land in neither list, whatever their flag says.
    for (const auto& item : items)
        if (item->IsEquipped() == equipped && item->Type() == Data::Scripts::ItemType::Equipment)
            kept.push_back(item);
    return kept;
}

} // namespace

ItemModel::ItemModel(Engine::Lifetime lifetime, std::shared_ptr<const ItemEntry> entry, std::shared_ptr<ItemData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)),
      stats(lifetime, Stats::StatParametersUtils::GetBoostOutputType),
      upgradePrice(lifetime, [this] { return Balance::Balance::Items::GetUpgradePrice(Level()); })
{
}

void ItemModel::OnInitialize()
{
    ChildModel::OnInitialize();
    const std::string key = ItemKey();
    levelInEffect = Level();
    // The bonus keeps the level of this start; an upgrade shows from the next one.
    Engine::React(Lifetime(), [this, bonus = Balance::Balance::Items::GetUnitAppliedParameters(key, Level()),
                               info = Stats::StatInfos::Item(key)] { FollowWearer(bonus, info); });
}

void ItemModel::FollowWearer(const Balance::AppliedParameters& bonus, const Stats::StatInfo& info)
{
    // Only the wearer's kind holds the bonus, so that the bag costs the units nothing however many items it holds.
    const std::string wearer = IsEquipped() ? OwnerUnit().value_or("") : "";
    // The stored wearer starts empty, so an item in the bag stops here on its first run, and a
    // rerun with the same wearer keeps the bonus as it is.
    if (wearer == bonusWearer)
        return;
    const Engine::NoWatch noWatch;
    bonusWearer = wearer;
    // The bonus lives on its own nested span, so replacing the span takes it off the previous
    // wearer without touching the item's other registrations.
    wornBonus = Lifetime().CreateNested();
    Utils::Service<UnitsModel>::Require().ApplyParametersByKey(wornBonus, wearer, bonus, info);
}

bool ItemModel::CanBeUpgraded() const
{
    return Level() < MaxLevel() && Utils::Service<CurrenciesModel>::Require().HasEnough(UpgradePrice());
}

bool ItemModel::TryUpgrade()
{
    if (!CanBeUpgraded())
        return false;
    // The level is raised through the saved field handed over here; the level in effect stays as
    // it was.
    Utils::Service<CurrenciesModel>::Require().PayForLevel(UpgradePrice(), *Data().Level);
    return true;
}

bool ItemModel::TryUnEquip()
{
    if (!IsEquipped())
        return false;
    Data().IsEquipped->SetValue(false);
    Data().OwnerUnit->SetValue(std::nullopt);
    return true;
}

bool ItemModel::TryEquip(const std::string& ownerUnit)
{
    // Slots are matched by type and not by unit, so a head item given to one unit takes off the
    // head item another unit wears. An item that is already worn finds itself here, comes off and
    // goes to the new owner.
    const auto slot = Utils::Service<ItemSlotsModel>::Require().TryFind(
        [this](const ItemSlotModel& candidate) { return candidate.Type() == SlotType() && !candidate.IsEmpty(); });
    if (slot && !slot->Item()->TryUnEquip())
        return false;
    Data().IsEquipped->SetValue(true);
    Data().OwnerUnit->SetValue(ownerUnit);
    return true;
}

ItemsModel::ItemsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<ItemEntry>> config, GameData& data)
    : MultiKeyedParentModel(lifetime, std::move(config), data.Items->Lookup(),
                            [](const ItemData& record) { return record.ItemKey->Value().value_or(""); }),
      equippedItems(lifetime, [this] { return Equipment(Values(), true); }),
      unequippedItems(lifetime, [this] { return Equipment(Values(), false); })
{
}

void ItemsModel::RegisterFactory()
{
    SetChildFactory(
        [](Engine::Lifetime lifetime, std::shared_ptr<const ItemEntry> entry, std::shared_ptr<ItemData> data) {
            return std::make_shared<ItemModel>(std::move(lifetime), std::move(entry), std::move(data));
        });
}

void ItemsModel::CreateChild(const std::string& guid, const std::string& itemKey)
{
    if (!GetConfig().TryGetConfigByKey(itemKey))
        return;
    // The kind is written while the record is being made, because the parent groups items by that
    // field.
    CreateData(guid, [&](ItemData& record) {
        record.ItemKey->SetValue(itemKey);
        record.IsEquipped->SetValue(false);
        record.Rarity->SetValue(0);
        record.Level->SetValue(1);
        record.MaxLevel->SetValue(Balance::Balance::Items::NEW_ITEM_MAX_LEVEL);
    });
    // Raised after the record is filled, so listeners such as the collecting quest step can read
    // the item's key.
    if (const auto item = TryGetByGuid(guid))
        onItemReceived.Raise(item);
}

ItemSlotModel::ItemSlotModel(Engine::Lifetime lifetime, std::shared_ptr<const ItemSlotEntry> entry,
                             std::shared_ptr<ItemSlotData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)), item(lifetime, [this] {
          // The slot stores no item itself; what it shows follows from the worn flags in the
          // inventory.
          return Utils::Service<ItemsModel>::Require().TryFind(
              [this](const ItemModel& candidate) { return candidate.IsEquipped() && candidate.SlotType() == Type(); });
      })
{
}

} // namespace Content::Scripts::DataModels
