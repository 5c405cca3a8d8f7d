/*
 * Plays the inventory window and the item card by touch: items go from the grid to the head slot
 * and back, and the last test counts what that leaves behind. The fixture creates two caps, wakes
 * the scene and opens the inventory. A tap on a tile or a filled slot opens the card, whose
 * buttons put the item on or take it off; the models change, and the grid and the slot view
 * follow. A tile is therefore looked up again after such a change.
 */
#include "content/legacy/ui/LegacyInventoryLayout.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/inventory/InventoryWindow.h"
#include "legacy/ui/inventory/ItemInfoWindow.h"
#include "legacy/ui/stats/StatViewBases.h"
#include "support/SceneFootprint.h"

namespace Content::Scripts::UI::New::Inventory {
namespace {

using namespace Engine;
using Testing::MeasureSceneFootprint;
using Testing::SceneFootprint;

/// The inventory and the item card as the older scene lays them out, over two caps of the test configuration.
class InventoryWindowTest : public DataModels::Testing::LegacyModelsTest {
protected:
    InventoryWindowTest()
    {
        StartRoot();
        auto& items = Model<DataModels::ItemsModel>();
        // Both caps go to the same slot, the head, so putting one on has to push the other out.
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
    /// The player's maximum health as the Stats sheet writes it.
    std::string SheetsHealth()
    {
        // Computed from the model's present value, so the expected text holds whatever bonuses are
        // in force.
        return Stats::StatNumberText(
            Model<DataModels::UnitsModel>().Player().Stats().GetValue(Content::Scripts::Stats::StatParameters::Health),
            false);
    }
    /// The grid's tiles that a finger reaches without scrolling.
    std::vector<ItemView*> ReachableTiles() const
    {
        // A full bag may have more tiles than fit on the screen, so a test that taps has to pick
        // from these.
        std::vector<ItemView*> reachable;
        for (ItemView* view : inventory.ItemViews())
            if (ui.CanReach(view->button->Object()))
                reachable.push_back(view);
        return reachable;
    }
    // Null both when the head slot shows its empty view and when the window is closed, as
    // SlotView(0) is null then.
    InventoryItemSlotView* HeadItem() const { return dynamic_cast<InventoryItemSlotView*>(inventory.SlotView(0)); }
    // The inventory must be open with the item in its grid. ASSERT_NE returns from this helper
    // alone, so after a failure the calling test goes on. Each tap is followed by 0.3 s, so that
    // the card is up before its button is tapped and gone before the next step.
    void Equip(const std::string& itemKey)
    {
        ASSERT_NE(Tile(itemKey), nullptr);
        ui.Tap(Tile(itemKey)->button->Object());
        RunFor(0.3f);
        ui.Tap("LegacyItemInfoWindow/Equip");
        RunFor(0.3f);
    }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    InventoryWindow& inventory = Vardello::Content::Legacy::AddLegacyInventoryWindow(scene);
    ItemInfoWindow& info = Vardello::Content::Legacy::AddLegacyItemInfoWindow(scene);
};

TEST_F(InventoryWindowTest, ItemsMoveBetweenTheGridAndTheirSlotByTouchAndTheSlotViewSwapsOnlyWhenItFillsOrEmpties)
{
    // Each round starts and ends with both caps in the grid, which is what lets the second screen
    // size repeat it.
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        RunFor(0.1f);
        const std::string bare = SheetsHealth();
        EXPECT_EQ(ui.TextOf("LegacyInventoryWindow/Health"), bare);
        ASSERT_NE(dynamic_cast<InventoryItemEmptySlotView*>(inventory.SlotView(0)), nullptr);
        ASSERT_TRUE(Tile("item_cap") && Tile("item_helmet"));

        Equip("item_cap");
        EXPECT_NE(SheetsHealth(), bare) << "the cap adds health";
        EXPECT_EQ(ui.TextOf("LegacyInventoryWindow/Health"), SheetsHealth()) << "the bonus shows while the bag is open";
        EXPECT_EQ(Tile("item_cap"), nullptr);
        InventoryItemSlotView* worn = HeadItem();
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(worn->level->GetText(), "Level 1");
        EXPECT_GT(worn->level->Object().Get<Engine::RectTransform>().Size().x, 150)
            << "the level runs across the tile's foot, at a size that reads";

        // Nothing is taken off in between: the helmet replaces the cap, which goes back to the
        // grid.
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
    // No time runs after this tap, so closing itself must clear the views.
    ui.Tap("LegacyInventoryWindow/Close");
    EXPECT_TRUE(inventory.ItemViews().empty());
    EXPECT_EQ(inventory.SlotView(0), nullptr);
}

TEST_F(InventoryWindowTest, AFilledSlotViewStillBoundWhileItsSlotEmptiesKeepsItsLastLook)
{
    Equip("item_helmet");
    DataModels::ItemSlotModel& head = Model<DataModels::ItemSlotsModel>().Head();
    // Kept here because the slot no longer leads to the item once it is empty.
    const auto helmet = head.Item();
    ASSERT_NE(helmet, nullptr);
    // A view that a list has not yet swapped out: its own reactions see the slot empty first.
    InventoryItemSlotView& view = inventory.notEmptySlotTemplate.Instantiate(&scene).Get<InventoryItemSlotView>();
    view.UpdateData(Helpers::SharedModel(head));
    EXPECT_EQ(view.level->GetText(), "Level 1");

    // Goes through the model, so the window's own slot view and the extra view both meet the same
    // change.
    ASSERT_TRUE(helmet->TryUnEquip());
    RunFor(0.1f);
    EXPECT_TRUE(head.IsEmpty());
    EXPECT_EQ(view.level->GetText(), "Level 1");
    EXPECT_NE(dynamic_cast<InventoryItemEmptySlotView*>(inventory.SlotView(0)), nullptr);
}

TEST_F(InventoryWindowTest, ABagOfManyItemsCostsOneReactionAnItemAndItsWindowsLeaveNothingOnceClosed)
{
    constexpr int Items = 60;
    // Closed first, so that the baseline holds no open window and the difference counts the new
    // items alone.
    ui.Tap("LegacyInventoryWindow/Close");
    RunFor(0.3f);
    const SceneFootprint empty = MeasureSceneFootprint();
    auto& items = Model<DataModels::ItemsModel>();
    const auto& kinds = items.GetConfig().Entries();
    // A fixed seed makes the bag and the picked tiles the same in each run.
    RandomStream random(29);
    // The ids bag0 to bag59 keep clear of a1 and b2, so the model holds 62 items in all.
    for (int i = 0; i < Items; ++i)
        items.CreateChild(fmt::format("bag{}", i), kinds.at(random.Range(0, static_cast<int>(kinds.size()))).key);
    RunFor(0.1f);
    const SceneFootprint bag = MeasureSceneFootprint();
    // Each item follows who wears it; its bonus lives on the wearer alone, and in the bag on nobody.
    EXPECT_EQ(bag.reactions - empty.reactions, Items);
    EXPECT_LE(bag.nodes - empty.nodes, 10 * Items) << "its saved values, its price and that reaction";
    EXPECT_EQ(bag.objects, empty.objects) << "an item in the bag has no scene object";

    // A round of browsing: the bag, an item's card, the item put on and taken off again from its slot.
    const auto browse = [&] {
        inventory.Open();
        RunFor(0.3f);
        ASSERT_EQ(inventory.ItemViews().size(), items.UnequippedItems().size());
        const std::vector<ItemView*> reachable = ReachableTiles();
        ASSERT_FALSE(reachable.empty());
        ItemView* tile = reachable.at(random.Range(0, static_cast<int>(reachable.size())));
        // Taken before the taps: once the item is worn, the tile may be showing another one.
        const auto item = tile->Data();
        ui.Tap(tile->button->Object());
        RunFor(0.3f);
        ui.Tap("LegacyItemInfoWindow/Equip");
        RunFor(0.3f);
        ASSERT_TRUE(item->IsEquipped());
        ASSERT_NE(HeadItem(), nullptr);
        ui.Tap(HeadItem()->button->Object());
        RunFor(0.3f);
        ui.Tap("LegacyItemInfoWindow/UnEquip");
        RunFor(0.3f);
        ASSERT_FALSE(item->IsEquipped());
        ui.Tap(ReachableTiles().back()->button->Object());
        RunFor(0.3f);
        ui.Tap("LegacyItemInfoWindow/Close");
        ui.Tap("LegacyInventoryWindow/Close");
        RunFor(0.3f);
    };
    // The first round creates what the grid's pool goes on keeping, so it is played before the
    // measurement that later rounds must equal.
    browse();
    const SceneFootprint browsed = MeasureSceneFootprint();
    EXPECT_EQ(browsed.reactions, bag.reactions) << "the windows' reactions end with them";
    EXPECT_EQ(browsed.nodes, bag.nodes);
    EXPECT_LE(browsed.objects, empty.objects + 8) << "the grid's pool keeps a standing few tiles, not the bag's";
    // Tiles are picked at random, so equal footprints also show that the cost does not hang on
    // which item was worn.
    for (int round = 0; round < 4; ++round) {
        browse();
        EXPECT_EQ(MeasureSceneFootprint(), browsed) << "round " << round;
    }
}

} // namespace
} // namespace Content::Scripts::UI::New::Inventory
