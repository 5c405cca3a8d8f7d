/*
 * Keeps units under the instance id of their scene object, and passes the base cache's keyed
 * events on as events that carry the unit alone.
 */
#include "combat/units/UnitCache.h"

namespace Vardello::Utils {

UnitCache::UnitCache()
{
    ForwardEvents();
}

void UnitCache::Register(Ref<Unit> unit)
{
    if (unit)
        Instance().BaseCache::Register(unit->Object().InstanceId(), unit);
}

void UnitCache::Unregister(Ref<Unit> unit)
{
    if (unit)
        Instance().BaseCache::Unregister(unit->Object().InstanceId());
}

void UnitCache::ClearEvents()
{
    BaseCache::ClearEvents();
    OnRegister.Clear();
    OnUnregister.Clear();
    // Clearing the base events drops the forwarding too; without this, later subscribers would
    // hear nothing.
    ForwardEvents();
}

void UnitCache::ForwardEvents()
{
    BaseCache::OnRegister.Subscribe(forwarding, [this](int, Unit& unit) { OnRegister.Raise(unit); });
    BaseCache::OnUnregister.Subscribe(forwarding, [this](int, Unit& unit) { OnUnregister.Raise(unit); });
}

} // namespace Vardello::Utils
