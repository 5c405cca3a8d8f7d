#include "legacy/ui/inventory/InventoryWindow.h"

#include "engine/reactive/Reaction.h"
#include "legacy/ui/HeroRender.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/units/IPlayer.h"

namespace Content::Scripts::UI::New::Inventory {

using DataModels::ItemSlotModel;
using SlotData = std::shared_ptr<ItemSlotModel>;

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
    const auto* player = Utils::Service<Units::IPlayer>::Get();
    health->SetText(player ? fmt::format("{0}", player->MaxHealth()) : "");
    const Engine::Lifetime lifetime = WindowLifetime();
    Engine::React(lifetime, [this] {
        UpdateListBaseViews<ItemView>(itemsModel->UnequippedItems(), itemViews, itemViewTemplate, *itemsContent, 10, 1);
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
    for (SlotViewRef* view : {&headView, &bodyView, &handsView, &legsView})
        ClearSoloView(*view);
}

Helpers::ModelBasedView<SlotData>* InventoryWindow::SlotView(int index) const
{
    const std::array views{&headView, &bodyView, &handsView, &legsView};
    return *views.at(index);
}

} // namespace Content::Scripts::UI::New::Inventory
