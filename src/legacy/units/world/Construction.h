#pragma once

#include "legacy/units/world/WorldMapElement.h"

#include <memory>
#include <string>

namespace Content::Scripts::DataModels {
class ConstructionModel;
}

namespace Content::Scripts::Constructions {

class Construction;

/// The world's upgrade popups over buildings, as the buildings reach them; the popup window fills this slot, and an
/// empty one means nobody to show them.
class IConstructionPopups {
public:
    virtual void AddPopup(Construction& construction) = 0;
    virtual void RemovePopup(Construction& construction) = 0;

protected:
    ~IConstructionPopups() = default;
};

/// A building of the scene, tied by key to its model: it shows its upgrade popup while the player stands in its
/// trigger area, and has an icon on the minimap.
class Construction final : public World::WorldMapElement {
public:
    std::string constructionKey;

    /// Null until its first frame; a key without a model is the missing-child error of the constructions model.
    DataModels::ConstructionModel* Model() const { return model.get(); }
    bool ShowPopup() const { return showPopup; }

    /// The model's icon key, or none without a model.
    std::string MapItemKey() const override;

private:
    void OnStart() override;
    void OnDestroy() override;

    std::shared_ptr<DataModels::ConstructionModel> model;
    bool showPopup = false;
};

} // namespace Content::Scripts::Constructions
