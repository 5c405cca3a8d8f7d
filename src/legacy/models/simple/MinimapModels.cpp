/*
 * Resolves what the minimap needs from a location: its map, its size and which location is
 * current. The map comes from the MapsModel service by key.
 */
#include "legacy/models/simple/MinimapModels.h"

namespace Content::Scripts::DataModels {

LocationModel::LocationModel(Engine::Lifetime lifetime, std::shared_ptr<const LocationConfig> entry,
                             std::shared_ptr<LocationData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)), map(lifetime, [this]() -> std::shared_ptr<MapModel> {
          // A missing map throws here, so the cell never holds null and Map() can dereference it.
          if (auto found = Utils::Service<MapsModel>::Require().TryGet(Entry().mapKey))
              return found;
          ThrowMissingChild(typeid(MapModel), "key", Entry().mapKey);
      })
{
}

Engine::Rect LocationModel::LocationSize() const
{
    const Data::Scripts::LocationView* location = Location();
    return location ? location->Size() : Engine::Rect{};
}

std::shared_ptr<LocationModel> LocationsModel::ActiveLocation() const
{
    // A run-time active location wins even over a default one listed earlier.
    if (auto active = TryFind([](const LocationModel& location) { return location.IsActive; }))
        return active;
    return TryFind([](const LocationModel& location) { return location.Entry().defaultActive; });
}

} // namespace Content::Scripts::DataModels
