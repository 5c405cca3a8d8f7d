/*
 * Drives the HUD's window buttons, combo slots and shield row. OnAwake wires the buttons, and
 * OnOpen gives the slot models their attack callbacks. UpdateContent builds reactions on the
 * window's lifetime that choose and refresh the views, and OnClose takes the callbacks off again
 * and clears those views. The slot models and the shield live in service slots outside the window,
 * so what is set on them has to be undone here.
 */
#include "legacy/ui/MainWindow.h"

#include "engine/reactive/Reaction.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/models/shield/ShieldModel.h"
#include "legacy/ui/RefusedTapNote.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/inventory/InventoryWindow.h"
#include "legacy/ui/quests/QuestsWindow.h"
#include "legacy/ui/stats/UnitStatsWindow.h"
#include "legacy/units/Player.h"

namespace Content::Scripts::UI::New {

using DataModels::ComboSlotModel;
using Utils::LocalizationUtils::Localize;

namespace {

// Does nothing when no window of that class is registered.
template <class Window>
void OpenFromSlot()
{
    if (auto* window = Utils::Service<Window>::Get())
        window->Open();
}

} // namespace

// The order A, B, C, D is repeated in SlotRoots and slotViews, so one index means the same slot in
// all three: 2 is SlotC, cSlotRoot and slotViews[2].
std::array<ComboSlotModel*, 4> MainWindow::Slots() const
{
    auto& slots = Utils::Service<DataModels::ComboSlotsModel>::Require();
    return {&slots.SlotA(), &slots.SlotB(), &slots.SlotC(), &slots.SlotD()};
}

std::array<Engine::RectTransform*, 4> MainWindow::SlotRoots() const
{
    return {aSlotRoot, bSlotRoot, cSlotRoot, dSlotRoot};
}

void MainWindow::OnAwake()
{
    questBtn->OnClick.Subscribe(*this, [this] {
        // The log opens only with a quest to show: before the first, the button says so where the finger is.
        const auto* quests = Utils::Service<Quests::QuestsWindow>::Get();
        if (auto* note = questBtn->Object().Find<Helpers::RefusedTapNote>(); note && quests && !quests->CanOpen())
            note->Show(Helpers::Refusals::NoQuests);
        // Called whether or not the note was shown, so refusing to open is left to the window.
        OpenFromSlot<Quests::QuestsWindow>();
    });
    inventoryBtn->OnClick.Subscribe(*this, [] { OpenFromSlot<Inventory::InventoryWindow>(); });
    statsBtn->OnClick.Subscribe(*this, [] {
        auto* stats = Utils::Service<Stats::UnitStatsWindow>::Get();
        auto* player = Utils::Service<Units::Player>::Get();
        if (!stats || !player)
            return;
        // The player is handed over before Open, so the window already has its data as it opens.
        stats->SetData(*player);
        stats->Open();
    });
    shieldChargeViews.clear();
    shieldBtn->OnClick.Subscribe(*this, [] {
        if (auto* shield = Utils::Service<DataModels::ShieldModel>::Get())
            shield->TryActivate();
    });
}

void MainWindow::OnOpen()
{
    for (ComboSlotModel* slot : Slots()) {
        // The combo is read at the click, so a slot whose combo changes attacks with the new one.
        slot->SetOnNotEmptySlotClick(std::make_shared<const std::function<void()>>([slot] {
            if (auto* player = Utils::Service<Units::Player>::Get())
                player->ComboOwner().TryManualAttack(slot->Combo());
        }));
    }
}

void MainWindow::UpdateContent()
{
    questsLabel->SetText(Localize("QUESTS_LABEL_MAIN_WINDOW"));
    inventoryLabel->SetText(Localize("INVENTORY_LABEL_MAIN_WINDOW"));
    const auto slots = Slots();
    const auto roots = SlotRoots();
    const std::function<Engine::Template(const Combos::SlotData&)> selector = [this](const Combos::SlotData& slot) {
        return slot->IsEmpty() ? comboSlotEmptyViewTemplate : comboSlotViewTemplate;
    };
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Each slot has its own reaction, so a change in one combo need not refresh the other
        // three. The selector is called from inside it, which lets a slot that fills or empties
        // change its template. The captured share keeps the model alive as long as the reaction
        // holds it.
        Engine::React(WindowLifetime(), [this, i, selector, slot = Helpers::SharedModel(*slots[i]), root = roots[i]] {
            UpdateBaseSoloView<SlotView>(slot, slotViews[i], selector, *root, 1);
        });
    }
    auto& shield = Utils::Service<DataModels::ShieldModel>::Require();
    Engine::React(WindowLifetime(), [this, &shield] { shieldBtn->SetInteractable(shield.CanActivate()); });
    if (shieldView)
        shieldView->UpdateData(Helpers::SharedModel(shield));
    Engine::React(WindowLifetime(), [this, &shield] {
        UpdateListBaseViews<Shield::ShieldChargeView>(shield.Charges(), shieldChargeViews, shieldChargeViewTemplate,
                                                      *shieldChargeRoot, 5, 1);
    });
}

void MainWindow::OnClose()
{
    // Null removes the callback set in OnOpen, which would otherwise stay on the model after the
    // window closes.
    for (ComboSlotModel* slot : Slots())
        slot->SetOnNotEmptySlotClick(nullptr);
    for (auto& view : slotViews)
        ClearSoloView(view);
    ClearListViews(shieldChargeViews);
}

void MainWindow::OnDestroy()
{
    // Each button is tested first because it may already be gone when the window is destroyed.
    if (questBtn)
        questBtn->OnClick.Unsubscribe(*this);
    if (inventoryBtn)
        inventoryBtn->OnClick.Unsubscribe(*this);
    if (statsBtn)
        statsBtn->OnClick.Unsubscribe(*this);
    if (shieldBtn)
        shieldBtn->OnClick.Unsubscribe(*this);
    ServiceWindow::OnDestroy();
}

} // namespace Content::Scripts::UI::New
