/*
 * Follows items from creation through equipping to upgrading, and checks what each step does to
 * the other models. Equipping changes the wearer's statistics and the slot together, so the first
 * test compares both after every move. The second pays for an upgrade from the wallet and restarts
 * the root to see that the level was saved.
 */
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/units/UnitsModel.h"

namespace Content::Scripts::DataModels {
namespace {

using ItemsTest = Testing::LegacyModelsTest;
using Stats::StatParameters;

TEST_F(ItemsTest, AnEquippedItemRaisesItsWearerAndTakesThePlaceOfTheItemInItsSlot)
{
    StartRoot();
    auto& items = Model<ItemsModel>();
    std::vector<std::string> received;
    // Attached before the first item is created, so the list shows that the unknown key raises no
    // event.
    items.onItemReceived.Add([&](const std::shared_ptr<ItemModel>& item) { received.push_back(item->ItemKey()); });
    items.CreateChild("a1", "item_cap");
    items.CreateChild("b2", "item_helmet");
    items.CreateChild("c3", "item_ring");
    items.CreateChild("d4", "item_unknown");
    EXPECT_EQ(received, (std::vector<std::string>{"item_cap", "item_helmet", "item_ring"}));

    auto& cap = items.GetByGuid("a1");
    auto& helmet = items.GetByGuid("b2");
    auto& units = Model<UnitsModel>();
    // The baseline before any item is worn. Later checks compare with it exactly, so a bonus has
    // to be withdrawn whole and not leave a remainder.
    const double health = units.Player().Stats().GetValue(StatParameters::Health);
    EXPECT_TRUE(cap.TryEquip("player"));
    EXPECT_GT(units.Player().Stats().GetValue(StatParameters::Health), health);
    EXPECT_EQ(units.Get("punks_girl").Stats().GetValue(StatParameters::Health), 10) << "only the wearer";
    EXPECT_EQ(Model<ItemSlotsModel>().Head().Item().get(), &cap);

    // The cap and the helmet share the head slot: equipping the second takes the first off and
    // clears its owner, which is why taking the cap off afterwards returns false.
    EXPECT_TRUE(helmet.TryEquip("player"));
    EXPECT_FALSE(cap.IsEquipped());
    EXPECT_EQ(cap.OwnerUnit(), std::nullopt);
    EXPECT_EQ(Model<ItemSlotsModel>().Head().Item().get(), &helmet);
    EXPECT_TRUE(Model<ItemSlotsModel>().Body().IsEmpty());
    EXPECT_FALSE(cap.TryUnEquip());

    // Put on another kind, the bonus leaves the player for it.
    EXPECT_TRUE(helmet.TryEquip("punks_girl"));
    EXPECT_GT(units.Get("punks_girl").Stats().GetValue(StatParameters::Health), 10);
    EXPECT_EQ(units.Player().Stats().GetValue(StatParameters::Health), health);
    EXPECT_TRUE(helmet.TryEquip("player"));
    EXPECT_EQ(units.Get("punks_girl").Stats().GetValue(StatParameters::Health), 10);

    // With the helmet worn, the one equipped item is the helmet and the one unequipped item is the
    // cap; the ring appears in neither list.
    items.GetByGuid("c3").TryEquip("player");
    EXPECT_EQ(items.EquippedItems().size(), 1u) << "a quest item is neither equipped equipment nor in the bag";
    EXPECT_EQ(items.UnequippedItems().size(), 1u);
    helmet.TryUnEquip();
    items.GetByGuid("c3").TryUnEquip();
    EXPECT_EQ(units.Player().Stats().GetValue(StatParameters::Health), health);
}

TEST_F(ItemsTest, AnItemIsUpgradedWithCoinsUpToItsMaximumAndTheLevelIsSaved)
{
    StartRoot();
    auto& items = Model<ItemsModel>();
    items.CreateChild("a1", "item_cap");
    // A pointer, because the restart below replaces the models and the cap must be looked up
    // again.
    auto* cap = &items.GetByGuid("a1");
    auto& coin = Model<CurrenciesModel>().Coin();
    coin.AddCurrency(150, false);
    // 250 coins; level 2 costs 200.
    cap->Data().Level->SetValue(2);
    EXPECT_EQ(cap->UpgradePrice(), Utils::Price("coin", 200));
    EXPECT_TRUE(cap->TryUpgrade());
    EXPECT_EQ(cap->Level(), 3);
    EXPECT_EQ(coin.Amount(), 50);
    EXPECT_FALSE(cap->TryUpgrade());
    EXPECT_EQ(coin.Amount(), 50);

    // A kill now: the bought level is on the disk.
    RestartRoot();
    cap = &Model<ItemsModel>().GetByGuid("a1");
    EXPECT_EQ(cap->Level(), 3);
    // With a million coins added the price cannot be the reason for the refusal; level 5 is the
    // maximum.
    cap->Data().Level->SetValue(5);
    Model<CurrenciesModel>().Coin().AddCurrency(1e6, false);
    EXPECT_FALSE(cap->CanBeUpgraded());
}

} // namespace
} // namespace Content::Scripts::DataModels
