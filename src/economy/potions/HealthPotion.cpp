/*
 * Spreads a heal over several frames. Use in the base class spends the charge and calls
 * UseInternal, which fixes the total and resets the progress; Tick then pays out the part that has
 * fallen due. While the heal runs, the unit's currentHealTotal holds the hit points it is heading
 * for.
 */
#include "economy/potions/HealthPotion.h"

#include "combat/units/CombatListeners.h"
#include "combat/units/Unit.h"
#include "combat/units/UnitKinds.h"
#include "economy/potions/PotionBalance.h"
#include "foundation/text/FormatUtils.h"

namespace Vardello::Potions {

bool HealthPotion::IsHealing() const
{
    return activeUnit && healingProgress < healingDuration;
}

float HealthPotion::HealingProgress() const
{
    return healingDuration > 0 ? Clamp01(healingProgress / healingDuration) : 0;
}

bool HealthPotion::CanUseInternal(const Unit& unit) const
{
    return unit.IsAlive() && unit.Hp() < unit.hpMax.Value();
}

void HealthPotion::UseInternal(Unit& unit)
{
    const double hpMax = unit.hpMax.Value();
    activeUnit = unit;
    healingProgress = 0;
    healingDuration = Balance::PotionBalance::HealDuration;
    healedSoFar = 0;
    healAmountTotal = Balance::PotionBalance::HealPercent * hpMax;
    UpdateHealTarget(unit);

    // The text shows what can really be gained: at 150 of 200 hit points the total is 100, but it
    // reads +50.
    if (ICombatTexts* texts = Service<ICombatTexts>::Get(); texts && IsPlayer(&unit))
        texts->SpawnHeal("+" + Utils::FormatUtils::Format(std::min(healAmountTotal, hpMax - unit.Hp()), 0), {}, {});
}

void HealthPotion::Tick(float deltaTime)
{
    if (!IsHealing())
        return;
    Unit& unit = *activeUnit;
    const double hpMax = unit.hpMax.Value();

    healingProgress += deltaTime;
    // The amount due counts from the start, so uneven frames add up to the exact total. With a
    // total of 100 over 5 seconds, 20 is due after 1 second; if 15 was already paid, this frame
    // adds 5.
    const double due = HealingProgress() * healAmountTotal;
    // A heal does not raise the dead.
    if (unit.IsAlive() && due > healedSoFar) {
        unit.SetHp(std::min(unit.Hp() + due - healedSoFar, hpMax));
        healedSoFar = due;
    }

    // The heal also ends early when the unit dies or is full, and the rest is lost.
    if (IsHealing() && CanUseInternal(unit))
        return UpdateHealTarget(unit);
    unit.currentHealTotal.reset();
    activeUnit = nullptr;
}

void HealthPotion::UpdateHealTarget(Unit& unit) const
{
    unit.currentHealTotal = std::min(unit.Hp() + healAmountTotal - healedSoFar, unit.hpMax.Value());
}

} // namespace Vardello::Potions
