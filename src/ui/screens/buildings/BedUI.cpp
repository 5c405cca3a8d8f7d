#include "ui/screens/buildings/BedUI.h"

#include "foundation/text/LocalizationUtils.h"

namespace Vardello {

void BedUI::Refresh(Bed& bed, const PlayerController* player)
{
    costText->SetText(LocalizationUtils::Localize("BED_COST", RoundToInt(bed.energyCost)));
    healthText->SetText(LocalizationUtils::Localize("BED_HEAL", RoundToInt(bed.healthRestore)));
    restButton->SetInteractable(bed.CanRest(player));
}

} // namespace Vardello
