#pragma once

#include "foundation/Prelude.h"

#include <string>

namespace Vardello::Minimap {

/// The draw order of minimap icons; higher lies on top.
enum class MapPriority {
    Background = 0,
    Zone = 100,
    Building = 200,
    Spawner = 300,
    Enemy = 400,
    Npc = 500,
    QuestNpc = 600,
    QuestTarget = 700,
    Player = 1000,
};

/// How a world object describes its icon on the minimap.
class IMapElement {
public:
    virtual Vec3 Position() const = 0;
    /// Used when the icon may rotate.
    virtual Quat Rotation() const = 0;
    virtual std::string IconKey() const = 0;
    virtual MapPriority Priority() const = 0;
    /// Shown even where the fog has not lifted.
    virtual bool IgnoreFogOfWar() const = 0;
    /// Never moves, so its place on the map need not be refreshed.
    virtual bool IsStatic() const = 0;
    virtual bool CanRotateIcon() const = 0;
    virtual bool IsVisibleOnMap() const = 0;
    virtual float IconScale() const = 0;

protected:
    ~IMapElement() = default;
};

/// A map element whose icon can carry a progress ring.
class IMapElementProgress {
public:
    virtual bool ShowProgress() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;

protected:
    ~IMapElementProgress() = default;
};

} // namespace Vardello::Minimap
