#pragma once

#include "legacy/units/UnitPart.h"
#include "legacy/units/world/SceneMapElement.h"

namespace Content::Scripts::Units {

class Unit;

/// A unit on the minimap: where it stands, and its model's map item. The minimap remembers it by Ref.
class UnitMapElement final : public UnitPart, public World::SceneMapElement {
public:
    /// The unit outlives the part's memory.
    explicit UnitMapElement(const Unit& unit);

    /// The model's map item; none before Setup.
    std::string MapItemKey() const override;
    /// Whether the unit is the player, on whom the minimap centres.
    bool IsPlayer() const override;

private:
    const Engine::SceneObject& MapObject() const override;

    const Unit& unit;
};

} // namespace Content::Scripts::Units
