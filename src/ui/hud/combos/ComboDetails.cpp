/*
 * Writes a combo's identity, level, figures, technique badges and buttons into the panel. Prices
 * and the state of the buttons are worked out from the combo and the player's wallet at the time
 * of the call, so a change in either shows only after another Show. The damage count-up runs on
 * after PlayUpgrade returns and keeps writing the damage line, so it is stopped before another
 * starts or the panel is cleared.
 */
#include "ui/hud/combos/ComboDetails.h"

#include "combat/combos/Strike.h"
#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/text/TweenExtensions.h"
#include "foundation/ui/PooledViews.h"

namespace Vardello::UI::Combos {

using Combat::RuntimeCombo;
using LocalizationUtils::Localize;

bool OffersUpgrade(const RuntimeCombo& combo)
{
    return combo.IsUnlocked() && combo.def->category != ComboCategory::Base;
}

void ShardPrice::Show(const RuntimeCombo& combo, const Cost& cost, bool visible) const
{
    if (!text)
        return;
    (holder ? *holder : text->Object()).SetActive(visible);
    // A hidden price needs neither the player nor the cost, so it stops here.
    if (!visible)
        return;
    const std::string shardKey = CurrencyNames::GetShardKey(combo.Key());
    const double held = Service<PlayerController>::Require().wallet->Get(shardKey);
    // Both amounts lose their fraction: 12.9 held against a cost of 20 reads "12/20".
    text->SetText(fmt::format("{}/{}", TruncateToInt(held), TruncateToInt(cost.Get(shardKey))));
    emblem.Show(combo);
}

void ComboDetails::Show(const RuntimeCombo& combo)
{
    summary.ShowIdentity(combo);
    summary.comboLevelText->SetText(Localize("COMBO_LEVEL_FORMAT", combo.Level()));
    ShowFigures(combo);
    ShowMoves(combo);
    ShowButtons(combo);
}

void ComboDetails::ShowFigures(const RuntimeCombo& combo)
{
    summary.ShowDamage(combo);
    cooldownText->SetText(
        summary.StatLine("Cooldown", "COMBO_COOLDOWN_LABEL", FormatUtils::TimeString(combo.GetBaseCooldown())));
}

void ComboDetails::ShowMoves(const RuntimeCombo& combo)
{
    // The old badges go back first, so that showing combo after combo does not pile them up.
    ReleaseViews(strikeTechniqueViews);
    for (int i = 0; i < combo.StrikeCount(); ++i) {
        const Combat::Strike* strike = combo.GetStrike(i);
        auto& view = SpawnView<Strikes::StrikeTechniqueView>(strikeTechniqueViewPrefab, *strikeTechniqueViewContainer);
        // A missing strike still gets a badge, with no technique, so the badges match the combo's
        // strikes in number and order.
        view.Setup(strike ? strike->technique : Combat::CombatTechniques::None);
        strikeTechniqueViews.emplace_back(view);
    }
}

// A locked combo shows only the unlock button, an unlocked base combo only the equip button, and
// other unlocked combos both equip and upgrade.
void ComboDetails::ShowButtons(const RuntimeCombo& combo) const
{
    const bool showUpgrade = OffersUpgrade(combo);
    const bool canUpgrade = showUpgrade && combo.CanUpgrade();
    upgradeButton->Object().SetActive(showUpgrade);
    upgradesAvailable->SetActive(canUpgrade);
    upgradeButtonSpriteStyle->Apply(canUpgrade ? "available" : "unavailable");
    // At the top level the upgrade button stays but its price goes, as there is no further level
    // to pay for.
    upgradePrice.Show(combo, combo.UpgradeCost(), showUpgrade && combo.Level() < combo.MaxLevel());

    const Cost unlockCost = combo.UnlockCost();
    const bool canPay = Service<PlayerController>::Require().wallet->CanSpend(unlockCost);
    unlockButton->Object().SetActive(!combo.IsUnlocked());
    unlockButton->SetInteractable(canPay);
    unlockButtonSpriteStyle->Apply(canPay ? "can_unlock" : "cant_unlock");
    unlockPrice.Show(combo, unlockCost, !combo.IsUnlocked());

    equipButton->Object().SetActive(combo.IsUnlocked());
    equipButtonText->SetText(Localize(combo.IsEquipped() ? "COMBO_UNEQUIP_BUTTON" : "COMBO_EQUIP_BUTTON"));
    equipButtonSpriteStyle->Apply(combo.IsEquipped() ? "unequip" : "equip");
}

// Call it once the combo has its new level: the count ends at the combo's present damage, and the
// old figure has to come from the caller.
void ComboDetails::PlayUpgrade(RuntimeCombo& combo, float oldDamage)
{
    StopCountUp();
    const float newDamage = combo.GetDamage(Service<PlayerController>::Require().stats);
    const auto show = [this, &combo](float damage) { summary.ShowDamageLine(combo, damage); };
    // Owned by the text, not by its object, whose tweens a punch kills.
    damageCountUpTween = Tweens::Float(*summary.damageText, oldDamage, newDamage, DamageCountUpDuration, show)
                             .SetEase(Ease::OutCubic)
                             .LinkTo(combo);

    TweenExtensions::PunchScale(&summary.damageText->Object(), 0.3f);
    TweenExtensions::PunchScale(&summary.comboLevelText->Object(), 0.3f);
    TweenExtensions::PunchScale(&summary.emblem.icon->Object(), 0.2f);
}

void ComboDetails::Clear()
{
    // Stopped first, or its next step would write a damage line into the cleared summary.
    StopCountUp();
    summary.Clear();
    ReleaseViews(strikeTechniqueViews);
}

} // namespace Vardello::UI::Combos
