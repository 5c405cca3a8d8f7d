#include "ui/screens/buildings/BedUI.h"

#include "foundation/text/LocalizationUtils.h"
#include "ui/screens/notifications/NotificationWindow.h"

namespace Vardello {

void BedUI::OnOpen()
{
    OnClick(*restButton, &Bed::TryRest);
    restButton->OnRefusedClick.Subscribe(WhileOpen(), [this] {
        const PlayerController* player = Service<PlayerController>::Get();
        if (CurrentBed() && player && player->IsAlive())
            UI::Notifications::Notify(RefusalLocKey(*player));
    });
}

const char* BedUI::RefusalLocKey(const PlayerController& player)
{
    return player.Hp() >= player.hpMax.Value() ? "BED_FULL_HEALTH" : "BED_NOT_ENOUGH_ENERGY";
}

void BedUI::Refresh(Bed& bed, const PlayerController* player)
{
    costText->SetText(LocalizationUtils::Localize("BED_COST", RoundToInt(bed.energyCost)));
    healthText->SetText(LocalizationUtils::Localize("BED_HEAL", RoundToInt(bed.healthRestore)));
    restButton->SetInteractable(bed.CanRest(player));
}

} // namespace Vardello
