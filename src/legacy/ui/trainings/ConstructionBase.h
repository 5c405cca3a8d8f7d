#pragma once

#include "legacy/units/world/WorldMapElement.h"

#include <memory>
#include <string>

namespace Content::Scripts::DataModels {
class ConstructionModel;
}

/// A building of the world that the player uses by interacting with it, with its icon on the minimap.
class ConstructionBase : public Content::Scripts::World::WorldMapElement {
public:
    std::string constructionKey;

    /// Null until the object starts; a key without a model is the constructions model's missing-child error.
    const std::shared_ptr<Content::Scripts::DataModels::ConstructionModel>& ConstructionModel() const
    {
        return constructionModel;
    }
    /// The construction's minimap icon, or none without a model.
    std::string MapItemKey() const override;
    /// What the player's interaction does; nothing here.
    virtual void OnInteract() {}

protected:
    /// Takes the model of the key and puts the building on the minimap.
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Content::Scripts::DataModels::ConstructionModel> constructionModel;
};
