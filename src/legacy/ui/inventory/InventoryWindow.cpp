#include "legacy/ui/inventory/InventoryWindow.h"

#include "engine/reactive/Reaction.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/ui/HeroRender.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/stats/StatViewBases.h"

namespace Content::Scripts::UI::New::Inventory {

using DataModels::ItemSlotModel;
using SlotData = std::shared_ptr<ItemSlotModel>;

namespace {

/// The grid's tiles that wait between openings: a bag of up to so many opens without making one, and a larger bag
/// leaves no more than these behind once the window closes.
constexpr int StandingTiles = 10;

} // namespace

void InventoryWindow::OnStart(ByController call)
{
    itemsModel = Helpers::SharedModel(Utils::Service<DataModels::ItemsModel>::Require());
    itemSlotsModel = Helpers::SharedModel(Utils::Service<DataModels::ItemSlotsModel>::Require());
    ServiceWindow::OnStart(call);
}

void InventoryWindow::OnOpen()
{
    if (auto* hero = Utils::Service<HeroRender>::Get())
        hero->Show("Idle");
}

void InventoryWindow::UpdateContent()
{
    const Engine::Lifetime lifetime = WindowLifetime();
    // Read from the player's stats, as the Stats sheet reads and writes it, so that an item put on from here shows
    // its bonus at once and both screens give one figure.
    Engine::React(lifetime,
                  [this, player = Helpers::SharedModel(Utils::Service<DataModels::UnitsModel>::Require().Player())] {
                      health->SetText(Stats::StatNumberText(
                          player->Stats().GetValue(Content::Scripts::Stats::StatParameters::Health), false));
                  });
    Engine::React(lifetime, [this] {
        UpdateListBaseViews<ItemView>(itemsModel->UnequippedItems(), itemViews, itemViewTemplate, *itemsContent,
                                      StandingTiles, 1);
    });
    FollowSlot(itemSlotsModel->Head(), headView, *headSlot);
    FollowSlot(itemSlotsModel->Body(), bodyView, *bodySlot);
    FollowSlot(itemSlotsModel->Hands(), handsView, *handsSlot);
    FollowSlot(itemSlotsModel->Legs(), legsView, *legsSlot);
}

void InventoryWindow::FollowSlot(ItemSlotModel& slot, SlotViewRef& view, Engine::RectTransform& root)
{
    Engine::React(WindowLifetime(), [this, model = Helpers::SharedModel(slot), &view, &root] {
        const std::function<Engine::Template(const SlotData&)> selector = [this](const SlotData& data) {
            return data->IsEmpty() ? emptySlotTemplate : notEmptySlotTemplate;
        };
        UpdateBaseSoloView(model, view, selector, root, 1);
    });
}

void InventoryWindow::OnClose()
{
    if (auto* hero = Utils::Service<HeroRender>::Get())
        hero->Hide();
    ClearListViews(itemViews);
    Engine::ObjectPool::Trim(itemViewTemplate, StandingTiles);
    for (SlotViewRef* view : {&headView, &bodyView, &handsView, &legsView})
        ClearSoloView(*view);
}

Helpers::ModelBasedView<SlotData>* InventoryWindow::SlotView(int index) const
{
    const std::array views{&headView, &bodyView, &handsView, &legsView};
    return *views.at(index);
}

} // namespace Content::Scripts::UI::New::Inventory
