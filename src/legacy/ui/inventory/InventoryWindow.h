#pragma once

#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/inventory/InventoryViews.h"

namespace Content::Scripts::UI::New::Inventory {

/// The player's kit: the hero, his health when whole, the four equipment slots and the grid of items not worn.
class InventoryWindow : public Helpers::ServiceWindow<InventoryWindow> {
public:
    Engine::Ref<Engine::Text> health;
    Engine::Template itemViewTemplate;
    Engine::Ref<Engine::RectTransform> itemsContent;
    Engine::Ref<Engine::RectTransform> headSlot;
    Engine::Ref<Engine::RectTransform> bodySlot;
    Engine::Ref<Engine::RectTransform> handsSlot;
    Engine::Ref<Engine::RectTransform> legsSlot;
    Engine::Template notEmptySlotTemplate;
    Engine::Template emptySlotTemplate;

    /// Keeps the item and slot models, which must be in their slots by then, and opens nothing.
    void OnStart(ByController) override;
    /// Shows the hero at rest.
    void OnOpen() override;
    void UpdateContent() override;
    /// Hides the hero and gives every view back to the pool.
    void OnClose() override;

    const std::vector<Engine::Ref<ItemView>>& ItemViews() const { return itemViews; }
    /// The view shown in the slot's rectangle: 0 head, 1 body, 2 hands, 3 legs.
    Helpers::ModelBasedView<std::shared_ptr<DataModels::ItemSlotModel>>* SlotView(int index) const;

private:
    using SlotViewRef = Engine::Ref<Helpers::ModelBasedView<std::shared_ptr<DataModels::ItemSlotModel>>>;
    void FollowSlot(DataModels::ItemSlotModel& slot, SlotViewRef& view, Engine::RectTransform& root);

    std::vector<Engine::Ref<ItemView>> itemViews;
    SlotViewRef headView;
    SlotViewRef bodyView;
    SlotViewRef handsView;
    SlotViewRef legsView;
    std::shared_ptr<DataModels::ItemsModel> itemsModel;
    std::shared_ptr<DataModels::ItemSlotsModel> itemSlotsModel;
};

} // namespace Content::Scripts::UI::New::Inventory
