#pragma once

#include "economy/buildings/Bed.h"
#include "engine/ui/Text.h"
#include "ui/screens/buildings/BuildingWindow.h"

namespace Vardello {

/// The window in which the player rests in a bed.
class BedUI final : public BuildingWindow<BedUI, Bed> {
public:
    Ref<Text> costText;
    Ref<Text> healthText;
    Ref<Button> restButton;

    /// The bed being used, or null.
    Bed* CurrentBed() const { return CurrentBuilding(); }

private:
    void OnOpen() override;
    void Refresh(Bed& bed, const PlayerController* player) override;
};

} // namespace Vardello
