#pragma once

#include "foundation/ui/GridScroll.h"
#include "foundation/ui/ScreenLabelBoard.h"
#include "foundation/ui/SimWindowBase.h"
#include "ui/hud/combos/ComboSlotViews.h"
#include "ui/hud/hud/OfferPlacement.h"

namespace Vardello::Quests {
class RuntimeQuest;
}

namespace Vardello::UI {

namespace Ads {
class RewardedAdView;
}
namespace HUD {
class HealthPotionHUDView;
}
namespace Interaction {
class InteractionSlotView;
}

/// The main screen: the combo, potion and interaction buttons, the tracked quests, the ad offer and the menu.
/// Its views come from the pool at every opening. Labels over the world keep off its buttons and rows.
class HudWindow final : public SimWindow<HudWindow> {
public:
    Ref<Button> shopBtn;
    Ref<Button> questsBtn;
    Ref<Button> upgradesBtn;
    Ref<Button> inventoryBtn;
    Ref<Button> settingsBtn;
    /// Optional, and hidden at creation.
    Ref<Button> cheatsBtn;
    Ref<SceneObject> notifyInventoryView;
    Ref<SceneObject> notifyShopView;

    Combos::ComboSlotViews slots;
    Ref<RectTransform> interactionSlotRoot;
    Template interactionSlotViewPrefab;
    /// Without both there is no potion button.
    Ref<RectTransform> healthPotionRoot;
    Template healthPotionViewPrefab;
    Ref<RectTransform> rewardedAdRoot;
    Template rewardedAdViewPrefab;
    Ads::OfferPlacement rewardedAdPlacement;
    /// Filled with a Ref<RuntimeQuest> per tracked quest.
    Ref<VerticalGridScroll> questInfoGrid;

    bool IsConstant() const override { return true; }
    /// What it, the header and the minimap draw, while each is shown. It claims them on every frame's board while it is
    /// open.
    void ClaimHud(LabelSpreader& board) const;

    /// Shows the offer bubble, unless there is one already. onHideFinished runs once it has animated away.
    void ShowRewardedAd(float lifetime, std::string_view rewardIconKey, double rewardAmount,
                        std::function<void()> onClick, std::function<void()> onHideFinished);
    void HideRewardedAd();
    /// Removes the bubble at once, without calling onHideFinished.
    void ForceHideRewardedAd();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnOpen() override;
    void OnClose() override;

    void Subscribe();
    void SpawnSlot(int index);
    void OnEquipChanged(int index, Combat::RuntimeCombo* combo);
    void UpdateInteractionSlot();
    void ReleaseInteractionSlot();
    void RebuildQuestInfoList();
    void HandleQuestChanged(Vardello::Quests::RuntimeQuest& quest);
    void RefreshComboNotify();

    Ref<HUD::HealthPotionHUDView> healthPotionViewInstance;
    Ref<Interaction::InteractionSlotView> interactionSlotView;
    Ref<Ads::RewardedAdView> rewardedAdViewInstance;
    std::vector<Ref<Vardello::Quests::RuntimeQuest>> questInfoData;
};

} // namespace Vardello::UI
