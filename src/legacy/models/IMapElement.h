#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Content::Scripts::DataModels {

/// What an object shown on the older minimap offers: units, NPCs, constructions and training buildings.
class IMapElement {
public:
    /// Where it stands in the world.
    virtual Engine::Vec3 Position() const = 0;
    /// How it faces, which turns its icon where its map item lets it.
    virtual Engine::Quat Rotation() const = 0;
    /// The key of its map item, which gives its icon, colour, scale and whether it turns.
    virtual std::string MapItemKey() const = 0;
    /// Whether it is the player, on whom the minimap centres.
    virtual bool IsPlayer() const = 0;
    /// Puts itself on the minimap, through the IMapElementsHost slot.
    virtual void RegisterMapElement() = 0;
    /// Takes itself off the minimap.
    virtual void UnRegisterMapElement() = 0;

protected:
    ~IMapElement() = default;
};

/// The minimap as its elements reach it; the minimap window fills this slot, and an empty one means no minimap.
class IMapElementsHost {
public:
    /// Starts showing the element, once, when its map item exists.
    virtual void Create(IMapElement& element) = 0;
    virtual void Remove(IMapElement& element) = 0;

protected:
    ~IMapElementsHost() = default;
};

} // namespace Content::Scripts::DataModels
