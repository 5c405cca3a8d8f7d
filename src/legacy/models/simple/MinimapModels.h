#pragma once

#include "legacy/core/GameData.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::LocationConfig;
using Data::Scripts::MapConfig;
using Data::Scripts::MapItemConfig;

/// A minimap background.
class MapModel final : public ChildModel<MapConfig, MapData> {
public:
    using ChildModel::ChildModel;

    float Scale() const { return Entry().scale; }
    Engine::Vec2 SizeDelta() const { return Entry().sizeDelta; }
};

/// A kind of mark on the minimap.
class MapItemModel final : public ChildModel<MapItemConfig, MapItemData> {
public:
    using ChildModel::ChildModel;

    bool CanRotate() const { return Entry().canRotate; }
    float Scale() const { return Entry().scale; }
};

/// A place of the world with its own minimap. Whether it is active is run-time state, set by its scene component.
class LocationModel final : public ChildModel<LocationConfig, LocationData> {
public:
    LocationModel(Engine::Lifetime lifetime, std::shared_ptr<const LocationConfig> entry,
                  std::shared_ptr<LocationData> data);

    bool IsActive = false;

    /// Null until the scene wires it.
    Data::Scripts::LocationView* Location() const { return Entry().location.Get(); }
    /// The size of the location's component; empty without one.
    Engine::Rect LocationSize() const;
    /// Throws the missing-child error for a map key without a map.
    MapModel& Map() const { return *map.Value(); }

private:
    Engine::Computed<std::shared_ptr<MapModel>> map;
};

class MapsModel final : public AutoConfiguredParentModel<MapModel, MapConfig, MapData, MapsModel> {
public:
    MapsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<MapConfig>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.Maps->Lookup())
    {
    }
};

class MapItemsModel final : public AutoConfiguredParentModel<MapItemModel, MapItemConfig, MapItemData, MapItemsModel> {
public:
    MapItemsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<MapItemConfig>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.MapItems->Lookup())
    {
    }
};

class LocationsModel final
    : public AutoConfiguredParentModel<LocationModel, LocationConfig, LocationData, LocationsModel> {
public:
    LocationsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<LocationConfig>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.Locations->Lookup())
    {
    }

    /// The first active location; else the first that is active by default; else null.
    std::shared_ptr<LocationModel> ActiveLocation() const;
};

} // namespace Content::Scripts::DataModels
