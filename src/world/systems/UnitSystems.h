#pragma once

#include "foundation/Prelude.h"

namespace Vardello {
class Unit;
}

// The small systems that look at every unit in play once a frame.
namespace Vardello::Systems {

/// Shows a unit's model only while it stands on the ground that the camera sees, or near it.
class UnitsVisibilitySystem : public Component {
public:
    /// Half-extents added around every unit.
    static constexpr Vec3 UnitSize{5, 0, 5};
    /// A unit is hidden farther out than it is shown, so that one at the edge does not flicker.
    static constexpr float ShowMargin = 0.1f;
    static constexpr float HideMargin = 1;

private:
    void OnUpdate() override;
};

/// Tells each unit whether a level line to its aggro target is clear.
class UnitVisionsSystem : public Component {
public:
    /// What hides the player from the others, and the enemies from the player.
    LayerMask playerBlockingVisibilityLayerMask = 0;
    LayerMask enemyBlockingVisibilityLayerMask = 0;
    /// Above the unit's feet, so that the line clears the ground and the kerbs.
    float sightHeight = 1;

    bool IsTargetVisible(Vec3 selfPosition, Vec3 targetPosition, LayerMask visibilityMask) const;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Heals the enemies that have been left alone for a while.
class UnitHealthRegenSystem : public Component {
public:
    /// Seconds without damage and without a target.
    float regenDelay = 5;

private:
    void OnUpdate() override;
};

/// Hangs a marker over each unit that a kill step counts as a target.
class UnitQuestTargetMarkSystem : public Component {
public:
    Template markerTemplate;
    /// Above the unit's health bar, or its feet when it has none.
    float yPositionOffset = 2;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void AddMarker(Unit& unit) const;
};

/// Adds hit points, up to the unit's maximum, and returns how many it gained.
double Heal(Unit& unit, double amount);

} // namespace Vardello::Systems
