#pragma once

#include "economy/buildings/GoldMine.h"
#include "engine/ui/Text.h"
#include "ui/screens/buildings/BuildingWindow.h"

namespace Vardello {

/// The window in which the player empties and upgrades a gold mine.
class GoldMineUI final : public BuildingWindow<GoldMineUI, GoldMine> {
public:
    /// The window sells no level beyond this one.
    static constexpr int MaxLevel = 10;

    Ref<Text> currentGoldText;
    Ref<Button> collectButton;
    Ref<Text> incomeText;
    Ref<Text> incomeLevelText;
    Ref<Text> incomeCostText;
    Ref<Button> incomeUpgradeButton;
    Ref<Text> capacityText;
    Ref<Text> capacityLevelText;
    Ref<Text> capacityCostText;
    Ref<Button> capacityUpgradeButton;

    /// The mine that it was last opened for, or null.
    GoldMine* CurrentMine() const { return CurrentBuilding(); }

private:
    /// One of the mine's two tracks, as the window shows it.
    struct Track {
        Text& value;
        Text& level;
        Text& cost;
        Button& upgrade;
    };

    void OnOpen() override;
    void Refresh(GoldMine& mine, const PlayerController* player) override;
    static void Show(const Track& row, const char* valueKey, float value, float baseValue, int level, const Cost& cost,
                     const PlayerController* player);
};

} // namespace Vardello
