#pragma once

#include "combat/units/EnemyDefense.h"
#include "foundation/Prelude.h"
#include "foundation/services/BaseCache.h"

namespace Vardello::Map {

/// Describes a location for its arrival notice and the minimap.
class LocationZone : public Component {
public:
    /// Also the text key of the location's name.
    std::string locationKey;
    Units::EnemyDefense typicalDefense;
    /// Empty leaves the notice's look to its window.
    Template notificationView;

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// The location zones by key; they register before their first frame.
class LocationZonesCache : public BaseCache<std::string, LocationZone> {
public:
    static LocationZonesCache& Instance() { return Global<LocationZonesCache>(); }
};

} // namespace Vardello::Map
