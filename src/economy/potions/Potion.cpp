/*
 * Counts a potion's charges and leaves its effect to the subclass through CanUseInternal and
 * UseInternal. Initialize must come first, since a new potion has no charges. Later changes to the
 * count go through SetCharges, which also updates the save.
 */
#include "economy/potions/Potion.h"

#include "combat/units/Unit.h"
#include "combat/units/UnitKinds.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "world/sound/SoundManager.h"

namespace Vardello::Potions {

void Potion::Initialize(Unit& carrier, int max)
{
    owner = carrier;
    maxCharges = max;
    charges = max;
    savedCharges.reset();
    // The saved count is clamped in case the maximum is now lower than when it was stored.
    if (IsPlayer(&carrier))
        charges = Clamp(savedCharges.emplace("player_potion_" + PotionName(), max).Value(), 0, max);
}

bool Potion::CanUse(const Unit* unit) const
{
    return charges > 0 && unit && CanUseInternal(*unit);
}

void Potion::Use(Unit* unit)
{
    if (!CanUse(unit))
        return;
    SetCharges(charges - 1);
    UseInternal(*unit);
    if (IsPlayer(unit)) {
        Analytics::Send(PotionUsedEvent(PotionName()));
        Sound::PlayOneShot(Sound::SoundNames::ITEM_POTION_USE);
    }
    OnChargesChanged.Raise();
}

void Potion::Restore(int amount)
{
    // With 2 of 3 charges, 5 adds only 1 and -5 removes only 2.
    SetCharges(charges + Clamp(amount, -charges, maxCharges - charges));
    OnChargesChanged.Raise();
}

void Potion::SetCharges(int value)
{
    charges = value;
    if (savedCharges)
        savedCharges->SetValue(value);
}

} // namespace Vardello::Potions
