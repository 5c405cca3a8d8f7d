/*
 * Each frame the camera's ground bounds become a centre and a half-size, the living units other
 * than the player are sorted by their present flag, and each is tested against the bounds with the
 * margin for its side. Nothing happens until there is both a main camera and a bounds system. The
 * two lists are scratch space, refilled on each pass; the lasting state is the flag in the unit.
 */
#include "legacy/units/systems/UnitsVisibilitySystem.h"

#include "engine/character/Character.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Unit.h"
#include "legacy/units/systems/CameraCalcBoundsSystem.h"
#include "legacy/units/systems/UnitSight.h"

namespace Content::Scripts::Systems {

namespace {

/// Whether the unit stands within the seen rectangle grown by the unit margin and the extra margin.
bool IsNear(const Units::Unit& unit, Engine::Vec3 centre, Engine::Vec3 extent, float margin)
{
    // With a seen half-size of 20 on an axis, a hidden unit appears closer than 20 + 0.1 + 5 =
    // 25.1 to the centre, and a shown one goes at 26 or more. Between the two it stays as it is.
    const Engine::Vec3 grown = extent + Engine::Vec3(margin, 0, margin);
    return IsBoxBoxIntersectXZ(centre, grown, unit.Position(), UnitsVisibilitySystem::UnitSize);
}

} // namespace

void UnitsVisibilitySystem::SetUnitVisible(Units::Unit& unit, bool visible)
{
    unit.IsVisible = visible;
    // A unit without a visual model still gets its flag and its character switched.
    if (Engine::SceneObject* model = unit.ModelRootObject())
        model->SetActive(visible);
    unit.Character().SetEnabled(visible);
}

void UnitsVisibilitySystem::OnStart()
{
    calcBoundsSystem = Utils::Service<CameraCalcBoundsSystem>::Get();
}

void UnitsVisibilitySystem::OnUpdate()
{
    if (!mainCamera) {
        mainCamera = Engine::Camera::Main();
        // The frame that looks for the camera does no more, whether it finds one or not.
        return;
    }
    if (!calcBoundsSystem)
        return;
    const Engine::Vec3 min = calcBoundsSystem->MinBounds();
    const Engine::Vec3 max = calcBoundsSystem->MaxBounds();
    const Engine::Vec3 centre = (min + max) / 2.f;
    const Engine::Vec3 extent = (max - min) / 2.f;

    // Sorting comes before any switching, so a unit shown by the first loop is not in the second
    // loop's list and changes at most once a frame.
    SortUnits();
    for (const auto& unit : invisibleUnits)
        if (unit && IsNear(*unit, centre, extent, ShowMargin))
            SetUnitVisible(*unit, true);
    for (const auto& unit : visibleUnits)
        if (unit && !IsNear(*unit, centre, extent, HideMargin))
            SetUnitVisible(*unit, false);
}

void UnitsVisibilitySystem::SortUnits()
{
    visibleUnits.clear();
    invisibleUnits.clear();
    for (Units::Unit* unit : Utils::CharacterUnitCache::Cache().Values()) {
        // Skipped units keep the state they have: a unit that dies in view is not hidden from
        // here.
        if (unit->Character().IsDead() || unit->UnitType() == Units::Unit::UnitTypes::Player)
            continue;
        (unit->IsVisible ? visibleUnits : invisibleUnits).emplace_back(unit);
    }
}

} // namespace Content::Scripts::Systems
