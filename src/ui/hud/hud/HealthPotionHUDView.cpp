/*
 * Copies the potion's charges, healing progress and usability to the button every frame, and
 * decides from the player's hit points whether the pointing hand shows. A press records the hint
 * as seen, removes it and then uses the potion.
 */
#include "ui/hud/hud/HealthPotionHUDView.h"

#include "combat/units/PlayerController.h"
#include "economy/potions/HealthPotion.h"
#include "engine/platform/Preferences.h"

namespace Vardello::UI::HUD {

namespace {

/// Null until the player has had the first frame, which brings the potion.
PlayerController* PotionCarrier()
{
    PlayerController* player = Service<PlayerController>::Get();
    return player && player->healthPotion ? player : nullptr;
}

bool WasHintSeen()
{
    return Preferences::GetInt(HealthPotionHUDView::HealHintSeenKey) > 0;
}

} // namespace

void HealthPotionHUDView::OnCreate()
{
    button->OnClick.Subscribe(*this, &HealthPotionHUDView::OnButtonClick);
}

void HealthPotionHUDView::Refresh()
{
    const PlayerController* player = PotionCarrier();
    // Without a potion the widgets keep whatever they showed last.
    if (!player)
        return;
    const Potions::HealthPotion& potion = *player->healthPotion;
    button->SetInteractable(potion.CanUse(player));
    if (chargesText)
        chargesText->SetText(fmt::format("{}/{}", potion.Charges(), potion.MaxCharges()));
    if (progressFill) {
        progressFill->SetFillAmount(potion.HealingProgress());
        progressFill->Object().SetActive(potion.IsHealing());
    }
    UpdateHint(*player);
}

void HealthPotionHUDView::UpdateHint(const PlayerController& player)
{
    const double maxHp = player.hpMax.Value();
    // With a maximum of 200, the hand is due at 100 hit points or fewer. The test for a maximum
    // above zero keeps 0 out of 0 from counting as need.
    const bool isNeeded = button->IsInteractable() && maxHp > 0 && player.Hp() <= maxHp * HealHintHpFraction;
    // This runs every frame, so an existing hint is left in place and not built again. It goes as
    // soon as the need ends, and can come back later while the key is unset.
    if (!isNeeded || WasHintSeen())
        DismissHint(healHint);
    else if (!healHint && handPointSprite)
        healHint = SlotTrainer::SlotTrainerTutorialHint::Show("HealPotionTutorialHint", button->Rt(), handPointSprite,
                                                              handPointRotation, handPointYOffset, handPointXOffset);
}

void HealthPotionHUDView::OnButtonClick()
{
    PlayerController* player = PotionCarrier();
    if (!player)
        return;
    // Only the first press writes to the preferences.
    if (!WasHintSeen()) {
        Preferences::SetInt(HealHintSeenKey, 1);
        Preferences::Save();
    }
    DismissHint(healHint);
    player->healthPotion->Use(player);
}

} // namespace Vardello::UI::HUD
