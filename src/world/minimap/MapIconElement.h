#pragma once

#include "foundation/util/IMapElement.h"

#include <vector>

namespace Vardello::Minimap {

/// A minimap icon for an object that has no logic of its own. It is on the map while enabled.
class MapIconElement : public Component, public IMapElement {
public:
    std::string mapIconKey = "map_item_quest_sign";
    float mapIconScale = 1;
    MapPriority mapPriority = MapPriority::Building;
    bool ignoreFogOfWar = false;
    bool isStatic = true;
    bool canRotateIcon = false;
    bool visibleOnMap = true;
    Ref<SceneObject> positionOverride;

    /// Where the icon stands: the override, else this object.
    SceneObject& MapTransform() const { return positionOverride ? *positionOverride : Object(); }

    Vec3 Position() const override { return MapTransform().Position(); }
    Quat Rotation() const override { return MapTransform().Rotation(); }
    std::string IconKey() const override { return mapIconKey; }
    MapPriority Priority() const override { return mapPriority; }
    bool IgnoreFogOfWar() const override { return ignoreFogOfWar; }
    bool IsStatic() const override { return isStatic; }
    bool CanRotateIcon() const override { return canRotateIcon; }
    bool IsVisibleOnMap() const override { return visibleOnMap && IsActiveAndEnabled(); }
    float IconScale() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The enabled map icon elements.
class MapIconElementRegistry {
public:
    static MapIconElementRegistry& Instance() { return Global<MapIconElementRegistry>(); }

    /// Each raises its event only when it changes the set, or concerns a member of it.
    void Register(MapIconElement& element);
    void Unregister(MapIconElement& element);
    /// To be called after changing an element's fields.
    void NotifyChanged(MapIconElement& element);
    /// In order of registration.
    const std::vector<Ref<MapIconElement>>& Elements() const { return elements; }

    Event<MapIconElement&> Registered;
    Event<MapIconElement&> Unregistered;
    Event<MapIconElement&> Changed;

private:
    bool Contains(const MapIconElement& element) const;

    std::vector<Ref<MapIconElement>> elements;
};

} // namespace Vardello::Minimap
