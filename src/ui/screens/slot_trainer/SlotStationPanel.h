#pragma once

#include "economy/slot_trainer/SlotTrainerStation.h"
#include "foundation/ui/GridScroll.h"
#include "foundation/ui/Style.h"
#include "ui/screens/slot_trainer/SlotSymbols.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Vardello::UI::SlotTrainer {

/// Tells of a station: its level, what its symbols pay, the price of its upgrade and, in a popup, its odds.
class SlotStationPanel final : public Component {
public:
    Ref<Image> trainingIcon;
    Ref<Text> trainingNameText;
    Ref<Text> trainingDescriptionText;
    Ref<Text> trainingLevelText;
    /// Of TrainingStatView.
    Ref<VerticalGridScroll> trainingStatsGrid;

    Ref<Button> upgradeButton;
    /// "can_upgrade" or "cant_upgrade".
    Ref<Style> upgradeButtonSpriteStyle;
    /// Shown while the upgrade can be bought.
    Ref<SceneObject> upgradeNotifyView;
    Ref<Text> upgradeCostText;
    CostFormatting upgradeCostFormat;
    Color upgradeCostNormalColor = Colors::White;
    Color upgradeCostNoGoldColor{1, 0.27f, 0.27f};

    Ref<Button> slotOddsInfoButton;
    Ref<SceneObject> slotOddsPopupRoot;
    Ref<Text> slotOddsPopupText;
    /// Each hides the popup.
    std::vector<Ref<Button>> slotOddsPopupClosers;

    /// Writes everything that changes only with a spin or an upgrade.
    void Refresh(const SlotTrainerStation& station);
    /// For every frame. While the machine is busy, the button takes no taps.
    void UpdateUpgradeButton(const SlotTrainerStation& station, bool hasGold, bool busy);
    void CelebrateUpgrade();
    /// Empties the rows, and hides the popup.
    void Cleanup();

private:
    void OnCreate() override;

    void OnSlotOddsInfoButtonClick() { slotOddsPopupRoot->SetActive(true); }
    void CloseSlotOddsPopup() { slotOddsPopupRoot->SetActive(false); }
};

} // namespace Vardello::UI::SlotTrainer
