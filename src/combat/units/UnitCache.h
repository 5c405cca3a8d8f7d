#pragma once

#include "combat/units/Unit.h"
#include "foundation/services/BaseCache.h"

namespace Vardello::Utils {

/// The units that take part in play, by the instance id of their scene object. A unit leaves when it dies.
/// One that is destroyed while registered stays in Values as a null entry.
class UnitCache final : public BaseCache<int, Unit> {
public:
    static UnitCache& Instance() { return Global<UnitCache>(); }
    UnitCache();

    /// Raised once the unit has been added, or removed.
    Event<Unit&> OnRegister;
    Event<Unit&> OnUnregister;

    /// Both do nothing for a missing unit, or when there is nothing to change.
    static void Register(Ref<Unit> unit);
    static void Unregister(Ref<Unit> unit);

    void ClearEvents() override;

private:
    void ForwardEvents();

    Scope forwarding;
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::UnitCache;
}
