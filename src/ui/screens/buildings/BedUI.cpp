/*
 * Shows what a bed costs and heals, and wires its button to TryRest, with RestRefusal choosing the
 * banner for a greyed tap.
 */
#include "ui/screens/buildings/BedUI.h"

#include "foundation/text/LocalizationUtils.h"

namespace Vardello {

namespace {

/// Full health first, since more energy would not help then.
const char* RestRefusal(const PlayerController& player)
{
    // Below full health the answer is energy: 60 of 100 HP gives BED_NOT_ENOUGH_ENERGY, 100 of 100
    // gives BED_FULL_HEALTH.
    return player.Hp() >= player.hpMax.Value() ? "BED_FULL_HEALTH" : "BED_NOT_ENOUGH_ENERGY";
}

} // namespace

void BedUI::OnOpen()
{
    OnClick(*restButton, &Bed::TryRest, RestRefusal);
}

void BedUI::Refresh(Bed& bed, const PlayerController* player)
{
    costText->SetText(LocalizationUtils::Localize("BED_COST", RoundToInt(bed.energyCost)));
    healthText->SetText(LocalizationUtils::Localize("BED_HEAL", RoundToInt(bed.healthRestore)));
    restButton->SetInteractable(bed.CanRest(player));
}

} // namespace Vardello
