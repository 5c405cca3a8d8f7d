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

    /// Shows one of the mine's two tracks.
    struct TrackRow {
        Ref<Text> valueText;
        Ref<Text> levelText;
        Ref<Text> costText;
        Ref<Button> upgradeButton;

        void Refresh(const GoldMine::Track& track, const char* valueKey, const PlayerController* player) const;
    };

    Ref<Text> currentGoldText;
    Ref<Button> collectButton;
    TrackRow income;
    TrackRow capacity;

private:
    void OnOpen() override;
    void Refresh(GoldMine& mine, const PlayerController* player) override;
};

} // namespace Vardello
