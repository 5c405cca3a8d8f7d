#include "content/legacy/ui/LegacyInventoryLayout.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/inventory/InventoryWindow.h"
#include "legacy/ui/inventory/ItemInfoWindow.h"
#include "legacy/units/IPlayer.h"

namespace Content::Scripts::UI::New::Inventory {
namespace {

using namespace Engine;

/// A player of 120 health when whole.
class WholePlayer final : public Units::IPlayer {
public:
    Engine::Character& Character() override { throw std::logic_error("no character"); }
    void Revive() override {}
    double MaxHealth() const override { return maxHealth; }
    double Health() const override { return MaxHealth(); }
    void SetHealth(double /*value*/) override {}
    double maxHealth = 120;
};

/// The inventory and the item card as the older scene lays them out, over two caps of the test configuration.
class InventoryWindowTest : public DataModels::Testing::LegacyModelsTest {
protected:
    InventoryWindowTest()
    {
        StartRoot();
        Utils::Service<Units::IPlayer>::Set(player);
        auto& items = Model<DataModels::ItemsModel>();
        items.CreateChild("a1", "item_cap");
        items.CreateChild("b2", "item_helmet");
        scene.AddChild("Camera", {0, 1, -6}).Add<Engine::Camera>();
        controller.windows = {inventory, info};
        scene.SetActive(true);
        Step();
        inventory.Open();
        RunFor(0.3f);
    }

    /// The grid's tile of the item, or null.
    ItemView* Tile(const std::string& itemKey) const
    {
        for (ItemView* view : inventory.ItemViews())
            if (view->Data()->ItemKey() == itemKey)
                return view;
        return nullptr;
    }
    InventoryItemSlotView* HeadItem() const { return dynamic_cast<InventoryItemSlotView*>(inventory.SlotView(0)); }
    void Equip(const std::string& itemKey)
    {
        ASSERT_NE(Tile(itemKey), nullptr);
        ui.Tap(Tile(itemKey)->button->Object());
        RunFor(0.3f);
        ui.Tap("LegacyItemInfoWindow/Equip");
        RunFor(0.3f);
    }

    std::shared_ptr<WholePlayer> player = std::make_shared<WholePlayer>();
    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    InventoryWindow& inventory = Vardello::Content::Legacy::AddLegacyInventoryWindow(scene);
    ItemInfoWindow& info = Vardello::Content::Legacy::AddLegacyItemInfoWindow(scene);
};

TEST_F(InventoryWindowTest, ItemsMoveBetweenTheGridAndTheirSlotByTouchAndTheSlotViewSwapsOnlyWhenItFillsOrEmpties)
{
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        RunFor(0.1f);
        EXPECT_EQ(ui.TextOf("LegacyInventoryWindow/Health"), "120");
        ASSERT_NE(dynamic_cast<InventoryItemEmptySlotView*>(inventory.SlotView(0)), nullptr);
        ASSERT_TRUE(Tile("item_cap") && Tile("item_helmet"));

        Equip("item_cap");
        EXPECT_EQ(Tile("item_cap"), nullptr);
        InventoryItemSlotView* worn = HeadItem();
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(worn->level->GetText(), "Level 1");
        EXPECT_GT(worn->level->Object().Get<Engine::RectTransform>().Size().x, 150)
            << "the level runs across the tile's foot, at a size that reads";

        Equip("item_helmet");
        EXPECT_EQ(HeadItem(), worn) << "the filled slot keeps its view, bound to the helmet";
        EXPECT_NE(Tile("item_cap"), nullptr);
        Screenshot(size.x == 540 ? "legacy_inventory_540" : "legacy_inventory_1080");

        ui.Tap(worn->button->Object());
        RunFor(0.3f);
        EXPECT_EQ(ui.TextOf("LegacyItemInfoWindow/Name"), "Sparring Helmet");
        ui.Tap("LegacyItemInfoWindow/UnEquip");
        RunFor(0.3f);
        EXPECT_NE(dynamic_cast<InventoryItemEmptySlotView*>(inventory.SlotView(0)), nullptr);
        EXPECT_EQ(inventory.ItemViews().size(), Model<DataModels::ItemsModel>().UnequippedItems().size());
    }
    player->maxHealth = 150;
    EXPECT_EQ(ui.TextOf("LegacyInventoryWindow/Health"), "120") << "set once per opening";
    ui.Tap("LegacyInventoryWindow/Close");
    EXPECT_TRUE(inventory.ItemViews().empty());
    EXPECT_EQ(inventory.SlotView(0), nullptr);
}

TEST_F(InventoryWindowTest, AFilledSlotViewStillBoundWhileItsSlotEmptiesKeepsItsLastLook)
{
    Equip("item_helmet");
    DataModels::ItemSlotModel& head = Model<DataModels::ItemSlotsModel>().Head();
    const auto helmet = head.Item();
    ASSERT_NE(helmet, nullptr);
    // A view that a list has not yet swapped out: its own reactions see the slot empty first.
    InventoryItemSlotView& view = inventory.notEmptySlotTemplate.Instantiate(&scene).Get<InventoryItemSlotView>();
    view.UpdateData(Helpers::SharedModel(head));
    EXPECT_EQ(view.level->GetText(), "Level 1");

    ASSERT_TRUE(helmet->TryUnEquip());
    RunFor(0.1f);
    EXPECT_TRUE(head.IsEmpty());
    EXPECT_EQ(view.level->GetText(), "Level 1");
    EXPECT_NE(dynamic_cast<InventoryItemEmptySlotView*>(inventory.SlotView(0)), nullptr);
}

} // namespace
} // namespace Content::Scripts::UI::New::Inventory
