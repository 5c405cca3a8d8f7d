#pragma once

#include "legacy/models/config/ModelConfigs.h"

#include <memory>
#include <string>

namespace Content::Scripts::DataModels {
class LocationModel;
}

namespace Content::Scripts::Locations {

/// A location area of the scene, tied by key to its model, which it marks active while it exists; its rectangle is
/// the area of its minimap.
class Location final : public Data::Scripts::LocationView {
public:
    std::string locationKey;
    /// x minimum, y minimum, width and height, on the world's x and z.
    Engine::Rect size;

    Engine::Rect Size() const override { return size; }
    /// Null until its first frame.
    DataModels::LocationModel* Model() const { return model.get(); }

private:
    /// A key without a model is the missing-child error of the locations model.
    void OnStart() override;
    void OnDestroy() override;

    std::shared_ptr<DataModels::LocationModel> model;
};

} // namespace Content::Scripts::Locations
