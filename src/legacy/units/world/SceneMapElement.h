#pragma once

#include "legacy/models/IMapElement.h"

namespace Engine {
class SceneObject;
}

namespace Content::Scripts::World {

/// A minimap element that stands and turns with a scene object, and puts itself on the minimap through its slot.
class SceneMapElement : public DataModels::IMapElement {
public:
    Engine::Vec3 Position() const override;
    Engine::Quat Rotation() const override;
    /// Both do nothing while there is no minimap.
    void RegisterMapElement() override;
    void UnRegisterMapElement() override;

protected:
    ~SceneMapElement() = default;
    /// The object whose place the element shows.
    virtual const Engine::SceneObject& MapObject() const = 0;
};

} // namespace Content::Scripts::World
