/*
 * Builds the main screen's views when it opens and keeps them current through subscriptions held
 * for as long as it is open. OnOpen fills each part once from the present state, then Subscribe
 * ties changes in equipment, combo progress, interactions and quests to the method that redraws
 * the part concerned. OnClose gives those views back. The ad offer is separate: ShowRewardedAd
 * spawns it on demand, OnUpdate keeps it from covering characters, and every way of hiding it ends
 * in ForceHideRewardedAd.
 */
#include "ui/hud/hud/HudWindow.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/ui/PooledViews.h"
#include "ui/hud/combos/ComboProgress.h"
#include "ui/hud/hud/HealthPotionHUDView.h"
#include "ui/hud/hud/ICheatMenu.h"
#include "ui/hud/hud/InteractionSlotView.h"
#include "ui/hud/hud/RewardedAdView.h"
#include "ui/hud/inventory/InventoryWindow.h"
#include "ui/screens/minimap/MinimapDragHandler.h"
#include "ui/screens/minimap/MinimapWindow.h"
#include "ui/screens/quests/QuestWindow.h"
#include "ui/screens/settings/SettingsWindow.h"
#include "ui/screens/shop/ShopWindow.h"
#include "ui/screens/upgrades/UpgradesWindow.h"
#include "world/interaction/InteractionSystem.h"
#include "world/npc/Npc.h"
#include "world/root/GameManager.h"

namespace Vardello::UI {

using Vardello::Interaction::InteractionSystem;
using Vardello::Quests::QuestStorage;
using Vardello::Quests::RuntimeQuest;

namespace {

/// The one slot whose button repeats its combo while it is held.
constexpr int RepeatingSlot = 0;

// A running quest whose current step is still locked does not count, so it stays out of the list
// until the step unlocks.
bool IsTracked(const RuntimeQuest& quest)
{
    return quest.IsRunning() && quest.ActiveStep() && quest.ActiveStep()->IsUnlocked();
}

/// The buttons of a window while it is on the screen.
void ClaimButtons(const SimWindowBase* window, LabelSpreader& board)
{
    if (window && window->IsOpen() && window->Object().IsActiveInHierarchy())
        for (const Button* button : window->Object().FindAllInChildren<Button>())
            ClaimScreenRoom(button->Rt(), board);
}

// A quest that nobody gives is left out, as the player would have no one to take it from.
bool IsOffered(const RuntimeQuest& quest)
{
    return !quest.IsStarted() && Npc::GiverOf(quest);
}

} // namespace

void HudWindow::ClaimHud(LabelSpreader& board) const
{
    if (!IsOpen() || !Object().IsActiveInHierarchy())
        return;
    ClaimButtons(this, board);
    // A row is claimed whole, whether or not it holds a button; the call above finds buttons only.
    if (questInfoGrid->Object().IsActiveInHierarchy())
        for (const auto& [index, row] : questInfoGrid->Visible())
            if (row)
                ClaimScreenRoom(row->Rt(), board);
    // The map's own content is larger than the part of it that shows, which is where the player drags it.
    if (const auto* minimap = Service<Minimap::MinimapWindow>::Get(); minimap && minimap->dragHandler) {
        ClaimButtons(minimap, board);
        if (minimap->IsOpen() && minimap->dragHandler->Object().IsActiveInHierarchy())
            ClaimScreenRoom(minimap->dragHandler->Object().Get<RectTransform>(), board);
    }
}

void HudWindow::OnCreate()
{
    SimWindow::OnCreate();
    notifyInventoryView->SetActive(false);
    notifyShopView->SetActive(false);
    if (cheatsBtn) {
        // The menu is looked up at each press, so it may register after this window is created.
        // Until then a press does nothing.
        cheatsBtn->OnClick.Subscribe(*this, [] {
            if (ICheatMenu* menu = Service<ICheatMenu>::Get())
                menu->Toggle();
        });
        cheatsBtn->Object().SetActive(false);
    }
    shopBtn->OnClick.Subscribe(*this, OpenWindow<Shop::ShopWindow>);
    inventoryBtn->OnClick.Subscribe(*this, OpenWindow<InventoryWindow>);
    settingsBtn->OnClick.Subscribe(*this, OpenWindow<Settings::SettingsWindow>);
    questsBtn->OnClick.Subscribe(*this, OpenWindow<Quests::QuestWindow>);
    upgradesBtn->OnClick.Subscribe(*this, OpenWindow<UpgradesWindow>);
    // Not every scene sells upgrades.
    upgradesBtn->Object().SetActive(Service<UpgradesWindow>::Get() != nullptr);
}

void HudWindow::OnUpdate()
{
    if (const auto* shop = Service<Shop::ShopWindow>::Get())
        notifyShopView->SetActive(shop->CanCollectFree());
    // Checked every frame, because the camera and the characters can move under a card that stands
    // still.
    if (rewardedAdViewInstance)
        rewardedAdPlacement.Update(*rewardedAdRoot, rewardedAdViewInstance->Rt().ScreenRect());
}

void HudWindow::OnOpen()
{
    for (int index = 0; index < slots.Count; ++index)
        SpawnSlot(index);
    // The subscriptions report only later changes, so an offer that is already there when the
    // window opens has to be drawn by this direct call. The quest list and the combo mark below
    // are filled for the same reason.
    UpdateInteractionSlot();
    if (healthPotionViewPrefab && healthPotionRoot)
        healthPotionViewInstance =
            SpawnView<HUD::HealthPotionHUDView>(healthPotionViewPrefab, *healthPotionRoot, ViewSize::Stretch());
    Subscribe();
    RebuildQuestInfoList();
    RefreshComboNotify();
    OnScreenLabelBoardOpens().Subscribe(WhileOpen(), [this](LabelSpreader& board) { ClaimHud(board); });
}

void HudWindow::OnClose()
{
    slots.Release();
    ReleaseInteractionSlot();
    ReleaseView(healthPotionViewInstance);
    questInfoGrid->UnFill();
}

// The player and the combo slots must exist by the time the window opens. The interaction system
// and the quests may be absent, and their parts of the screen then just get no updates.
void HudWindow::Subscribe()
{
    const Scope& open = WhileOpen();
    Service<PlayerController>::Require().combos.OnEquipChanged.Subscribe(
        open, [this](int index, Combat::RuntimeCombo* combo) { OnEquipChanged(index, combo); });
    Combos::WatchProgress(open, [this] { RefreshComboNotify(); });
    Service<Combat::PlayerComboSlots>::Require().OnSlotUnlocked.Subscribe(open,
                                                                          [this](int index) { SpawnSlot(index); });
    if (auto* interactions = Service<InteractionSystem>::Get())
        interactions->OnInteractionChanged.Subscribe(open, [this] { UpdateInteractionSlot(); });
    if (QuestStorage* quests = GameManager::FindQuests()) {
        quests->OnQuestStarted.Subscribe(open, [this] { RebuildQuestInfoList(); });
        quests->OnQuestCompleted.Subscribe(open, [this] { RebuildQuestInfoList(); });
        quests->OnQuestChanged.Subscribe(open, [this](RuntimeQuest& quest) { HandleQuestChanged(quest); });
    }
}

void HudWindow::SpawnSlot(int index)
{
    // Only the index is captured. The player and the combo are looked up at the press, so the
    // button starts whatever is in the slot at that moment.
    const auto start = [index] {
        PlayerController& player = Service<PlayerController>::Require();
        player.comboExecutor->StartCombo(player.combos.ComboInSlot(index));
    };
    Combos::ComboSlotViews::Actions actions{.onClick = start, .onEmptyClick = [](int) {}};
    if (index == RepeatingSlot)
        actions.onHold = start;
    slots.Show(index, std::move(actions));
}

// Redraws the reported slot and any other that still shows the same combo. If a combo moves from
// slot 0 to slot 2, the event names 2, while the view in slot 0 is still bound to that combo; both
// are spawned again, and slot 0 then shows what it really holds.
void HudWindow::OnEquipChanged(int index, Combat::RuntimeCombo* combo)
{
    // The inventory does not report the slot that a combo moves out of.
    for (int slot = 0; slot < slots.Count; ++slot) {
        const auto* button = slots.Find<Combos::ComboSlotView>(slot);
        if (slot == index || (button && button->BoundCombo() == combo))
            SpawnSlot(slot);
    }
}

void HudWindow::UpdateInteractionSlot()
{
    const auto* interactions = Service<InteractionSystem>::Get();
    if (!interactions || !interactions->HasInteraction()) {
        ReleaseInteractionSlot();
        return;
    }
    // One view serves successive offers: it is spawned for the first, and Bind replaces the
    // content for the next.
    if (!interactionSlotView)
        interactionSlotView = SpawnView<Interaction::InteractionSlotView>(interactionSlotViewPrefab,
                                                                          *interactionSlotRoot, ViewSize::Stretch());
    const Vardello::Interaction::InteractionData& offer = interactions->Current();
    interactionSlotView->Bind(offer.type, offer.action, offer.iconKey);
}

void HudWindow::ReleaseInteractionSlot()
{
    // Unbinding comes before the release, or the view would go back to the pool with its click
    // handler and tutorial hint still attached.
    if (interactionSlotView)
        interactionSlotView->Unbind();
    ReleaseView(interactionSlotView);
}

// Tries the tracked quests first and the offered ones only if that found none: one tracked and
// three offered quests give a list of one, no tracked and three offered give three. Without quest
// storage the list stays empty, and the grid is hidden and emptied.
void HudWindow::RebuildQuestInfoList()
{
    questInfoData.clear();
    const QuestStorage* quests = GameManager::FindQuests();
    // Between quests the list names those that can be taken, so that the player always has a way on.
    for (const auto& isListed : {IsTracked, IsOffered})
        if (quests && questInfoData.empty())
            for (const auto& quest : quests->Quests())
                if (isListed(*quest))
                    questInfoData.emplace_back(*quest);

    questInfoGrid->Object().SetActive(!questInfoData.empty());
    if (questInfoData.empty())
        questInfoGrid->UnFill();
    else
        questInfoGrid->Fill(questInfoData);
}

// Rebuilds only when the quest's place in the list no longer fits its state, such as a listed
// quest whose next step is locked, or an unlisted one whose step has just unlocked. Quests are
// compared by address. A listed quest that is merely on offer is not tracked, so a change to it
// rebuilds the list too.
void HudWindow::HandleQuestChanged(RuntimeQuest& quest)
{
    // A quest that stays in the list is redrawn by its own row.
    const bool isListed = std::ranges::count(questInfoData, &quest, &Ref<RuntimeQuest>::Get) > 0;
    if (IsTracked(quest) != isListed)
        RebuildQuestInfoList();
}

void HudWindow::RefreshComboNotify()
{
    notifyInventoryView->SetActive(Combos::CanProgress());
}

void HudWindow::ShowRewardedAd(float lifetime, std::string_view rewardIconKey, double rewardAmount,
                               std::function<void()> onClick, std::function<void()> onHideFinished)
{
    // A second offer is dropped while one is showing, and neither of its callbacks will run.
    if (rewardedAdViewInstance)
        return;
    rewardedAdViewInstance = SpawnView<Ads::RewardedAdView>(rewardedAdViewPrefab, *rewardedAdRoot, ViewSize::Stretch());
    // Runs when the hide animation ends. The bubble is removed before the caller is told. If the
    // window has gone by then, the caller is still told.
    const auto onHidden = [self = Ref<HudWindow>(this), onHideFinished = std::move(onHideFinished)] {
        if (self)
            self->ForceHideRewardedAd();
        if (onHideFinished)
            onHideFinished();
    };
    // Setup stops all the card's sequences, so the show animation has to be started after it.
    rewardedAdViewInstance->Setup(lifetime, rewardIconKey, rewardAmount, std::move(onClick), onHidden);
    rewardedAdViewInstance->PlayShow();
}

// Only starts the animation; the view is released by the callback given to Setup, once that has
// played.
void HudWindow::HideRewardedAd()
{
    if (rewardedAdViewInstance)
        rewardedAdViewInstance->PlayHide();
}

// Serves both as an immediate removal and as the last step of an animated one. The root is moved
// back as well, so that the next offer starts from its place in the layout.
void HudWindow::ForceHideRewardedAd()
{
    if (rewardedAdViewInstance)
        rewardedAdViewInstance->StopSequences();
    ReleaseView(rewardedAdViewInstance);
    if (rewardedAdRoot)
        rewardedAdPlacement.Reset(*rewardedAdRoot);
}

} // namespace Vardello::UI
