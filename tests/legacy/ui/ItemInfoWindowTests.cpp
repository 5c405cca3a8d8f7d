/*
 * Works the item card alone, without the inventory around it, putting on, taking off and upgrading
 * caps by touch. Show binds an item and opens the card; its buttons change the item, the slot or
 * the wallet, and the tests read both the models and the card's texts. Equipping and taking off
 * close the card, while upgrading leaves it open for the next level.
 */
#include "content/legacy/ui/LegacyInventoryLayout.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/inventory/ItemInfoWindow.h"

namespace Content::Scripts::UI::New::Inventory {
namespace {

using namespace Engine;
using DataModels::ItemModel;

/// The item card as the older scene lays it out, over two caps of the test configuration.
class ItemInfoWindowTest : public DataModels::Testing::LegacyModelsTest {
protected:
    ItemInfoWindowTest()
    {
        StartRoot();
        scene.AddChild("Camera", {0, 1, -6}).Add<Engine::Camera>();
        controller.windows = {window};
        scene.SetActive(true);
        Step();
        auto& items = Model<DataModels::ItemsModel>();
        items.CreateChild("a1", "item_cap");
        items.CreateChild("b2", "item_helmet");
    }

    // The lookup gives a reference while the card is handed a shared pointer, so the model's own
    // ownership is shared through shared_from_this. The static cast is unchecked and relies on the
    // found child being an ItemModel.
    std::shared_ptr<ItemModel> Item(const std::string& guid) const
    {
        return std::static_pointer_cast<ItemModel>(Model<DataModels::ItemsModel>().GetByGuid(guid).shared_from_this());
    }
    // The item is bound before the window opens, and the 0.3 s let the card be up before the first
    // tap.
    void Show(const std::string& guid)
    {
        window.SetData(Item(guid));
        window.Open();
        RunFor(0.3f);
    }
    static bool IsShown(const Helpers::AWindow& shown) { return shown.Object().Get<CanvasGroup>().interactable; }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    ItemInfoWindow& window = Vardello::Content::Legacy::AddLegacyItemInfoWindow(scene);
};

TEST_F(ItemInfoWindowTest, EquipTakesTheSlotFromTheOtherItemAndClosesAndUnequipGivesItBack)
{
    Screen::SetSize({540, 960});
    Show("a1");
    EXPECT_EQ(ui.TextOf("LegacyItemInfoWindow/Name"), "Street Cap");
    EXPECT_EQ(ui.TextOf("LegacyItemInfoWindow/Rarity"), "Common");
    EXPECT_TRUE(ui.IsVisible("LegacyItemInfoWindow/Equip"));
    EXPECT_FALSE(ui.IsVisible("LegacyItemInfoWindow/UnEquip"));
    Screenshot("legacy_item_info_540");
    // No time runs between this tap and the checks, so the card has to equip and close within the
    // tap.
    ui.Tap("LegacyItemInfoWindow/Equip");
    EXPECT_TRUE(Item("a1")->IsEquipped());
    EXPECT_FALSE(IsShown(window));

    Show("b2");
    ui.Tap("LegacyItemInfoWindow/Equip");
    EXPECT_TRUE(Item("b2")->IsEquipped());
    EXPECT_FALSE(Item("a1")->IsEquipped()) << "the helmet took the cap's place";

    // This item is worn now, so the card offers the other button.
    Show("b2");
    EXPECT_TRUE(ui.IsVisible("LegacyItemInfoWindow/UnEquip"));
    ui.Tap("LegacyItemInfoWindow/UnEquip");
    EXPECT_FALSE(Item("b2")->IsEquipped());
    EXPECT_FALSE(IsShown(window));
}

TEST_F(ItemInfoWindowTest, UpgradeShowsItsPriceRefusesWhatTheWalletCannotPayAndGoesAtTheTopLevel)
{
    auto& coins = Model<DataModels::CurrenciesModel>().Coin();
    // Brings the wallet to 250 from whatever it holds; from 100 this adds 150.
    coins.AddCurrency(250 - coins.Amount(), false);
    Screen::SetSize({1080, 2400});
    Show("a1");
    const std::int32_t start = Item("a1")->Level();
    EXPECT_EQ(ui.TextOf("LegacyItemInfoWindow/Upgrade/Price"), Item("a1")->UpgradePrice().ToFormattedString());
    // The first upgrade costs 100, so 250 - 100 = 150 coins are left.
    ui.Tap("LegacyItemInfoWindow/Upgrade");
    EXPECT_TRUE(IsShown(window));
    EXPECT_EQ(window.level->GetText(), fmt::format("Level {}", start + 1));
    EXPECT_EQ(coins.Amount(), 150);

    // 150 coins do not pay for the third level's 200: the button stays, with its price, and a tap takes nothing.
    ASSERT_TRUE(ui.IsVisible("LegacyItemInfoWindow/Upgrade"));
    EXPECT_FALSE(window.upgradeBtn->IsInteractable());
    EXPECT_EQ(ui.TextOf("LegacyItemInfoWindow/Upgrade/Price"), Item("a1")->UpgradePrice().ToFormattedString());
    ui.Tap("LegacyItemInfoWindow/Upgrade");
    EXPECT_EQ(Item("a1")->Level(), start + 1);
    EXPECT_EQ(coins.Amount(), 150);
    Screenshot("legacy_item_info_1080");

    // The button must come alive on the wallet's change alone, with no step and no reopening.
    coins.AddCurrency(5000, false);
    EXPECT_TRUE(window.upgradeBtn->IsInteractable());
    // Ends when the button goes at the top level; the limit of 10 taps stops the loop should it
    // stay.
    for (int taps = 0; ui.IsVisible("LegacyItemInfoWindow/Upgrade") && taps < 10; ++taps)
        ui.Tap("LegacyItemInfoWindow/Upgrade");
    EXPECT_EQ(Item("a1")->Level(), Item("a1")->MaxLevel());
    EXPECT_FALSE(ui.IsVisible("LegacyItemInfoWindow/Upgrade")) << "nothing is left to buy";
}

} // namespace
} // namespace Content::Scripts::UI::New::Inventory
