#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Systems {

class CameraCalcBoundsSystem;

/// Switches the units other than the player off while they are well outside what the camera sees and on again as they
/// come near it; switching on needs a closer approach than switching off, so that a unit at the edge does not flicker.
class UnitsVisibilitySystem final : public Engine::Component {
public:
    /// The margin added to the seen rectangle on each side in x and z.
    static constexpr Engine::Vec3 UnitSize{5, 0, 5};
    /// Beyond the margin, how far in a unit must come to be switched on, and how far out to be switched off.
    static constexpr float ShowMargin = 0.1f;
    static constexpr float HideMargin = 1;

    /// Shows or hides a unit: its flag, its visual model and its character, which stops its state machine.
    static void SetUnitVisible(Units::Unit& unit, bool visible);

private:
    void OnStart() override;
    void OnUpdate() override;
    void SortUnits();

    std::vector<Engine::Ref<Units::Unit>> visibleUnits;
    std::vector<Engine::Ref<Units::Unit>> invisibleUnits;
    Engine::Ref<CameraCalcBoundsSystem> calcBoundsSystem;
    Engine::Ref<Engine::Camera> mainCamera;
};

} // namespace Content::Scripts::Systems
