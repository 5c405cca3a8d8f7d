/*
 * Ties one handler to the damage events of the units in the registry and follows units as they
 * come and go, with the owner as the key of each subscription.
 */
#include "combat/feedback/UnitHits.h"

#include "combat/units/UnitCache.h"

namespace Vardello::Systems {

void SubscribeToAllHits(const Tracked& owner, const std::function<void(const HitInfo&)>& handler)
{
    UnitCache& units = UnitCache::Instance();
    // This is kept by OnRegister beyond the call, so it holds its own copy of the handler but only
    // a reference to the owner.
    const auto attach = [&owner, handler](Unit& unit) { unit.OnTakeDamage.Subscribe(owner, handler); };
    units.OnRegister.Subscribe(owner, attach);
    units.OnUnregister.Subscribe(owner, [&owner](Unit& unit) { unit.OnTakeDamage.Unsubscribe(owner); });
    for (Unit* unit : units.Values())
        if (unit)
            attach(*unit);
}

} // namespace Vardello::Systems
