#pragma once

#include "engine/scene/Component.h"
#include "legacy/models/IMapElement.h"

#include <memory>
#include <string>

namespace Engine {
class Collider;
}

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
class Construction final : public Engine::Component, public DataModels::IMapElement {
public:
    std::string constructionKey;
    /// The area in which the player sees the popup.
    Engine::Ref<Engine::Collider> trigger;

    /// Null until its first frame; a key without a model is the missing-child error of the constructions model.
    DataModels::ConstructionModel* Model() const { return model.get(); }
    bool ShowPopup() const { return showPopup; }

    Engine::Vec3 Position() const override;
    Engine::Quat Rotation() const override;
    /// The model's icon key, or none without a model.
    std::string MapItemKey() const override;
    bool IsPlayer() const override { return false; }
    void RegisterMapElement() override;
    void UnRegisterMapElement() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    /// Whether the collider belongs to the player's character.
    static bool IsPlayerCollider(const Engine::Collider& collider);

    std::shared_ptr<DataModels::ConstructionModel> model;
    bool showPopup = false;
};

} // namespace Content::Scripts::Constructions
