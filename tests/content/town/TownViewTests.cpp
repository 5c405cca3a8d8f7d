/*
 * Launches the game and casts nine rays from where the follow camera would stand for the middle of
 * each fight, expecting none to meet a building. The fights come from the loaded scene, but the
 * buildings come from the town's plan as upright boxes. The launch therefore has to come before
 * the search for fights.
 */
#include "combat/units/Spawner.h"
#include "combat/units/UnitData.h"
#include "combat/units/UnitNames.h"
#include "content/town/Town.h"
#include "content/world/CameraRig.h"
#include "engine/scene/Scenes.h"
#include "support/game/GameTest.h"
#include "world/quests/zones/QuestStepZone.h"

namespace Testing {

namespace {

using namespace Vardello;
using TownView = GameTest;

/// Where a fight happens, and how far it reaches from there.
struct FightPlace {
    const SceneObject* object;
    float reach;
};

std::vector<FightPlace> FightPlaces()
{
    std::vector<FightPlace> places;
    // The definition is tested before its key, since a spawner may have none; crates are left out
    // as no fight.
    for (const Spawner* spawner : Scenes::FindAll<Spawner>())
        if (spawner->enemyDef && spawner->enemyDef->key != Units::UnitNames::CRATE)
            places.push_back({&spawner->Object(), spawner->radius});
    for (const auto* zone : Scenes::FindAll<Quests::Zones::QuestStepZone>())
        places.push_back({&zone->Object(), zone->area.shape == Quests::Zones::ZoneShape::Circle
                                               ? zone->area.radius
                                               : zone->area.size.y / 2});
    return places;
}

/// The nearest building that the ray meets before the ground, if any.
const Content::BuildingPlan* FirstBuildingOnRay(Vec3 from, Vec3 direction)
{
    // Gabled roofs rise above the walls.
    constexpr float RoofRise = 1.5f;
    const Content::BuildingPlan* nearest = nullptr;
    // Starts at the ray's distance to the ground, y = 0, so buildings behind that point never
    // count. The ray must point downwards, or this is no positive distance.
    float nearestDistance = -from.y / direction.y;
    for (const Content::District& district : Content::Town::Get().Plan().districts)
        for (const Content::BuildingPlan& building : district.buildings) {
            const Vec3 min(building.rect.x, 0, building.rect.y);
            const Vec3 max(building.rect.Max().x, building.height + RoofRise, building.rect.Max().y);
            // A ray with no sideways part divides by zero here. The infinities either leave that
            // axis unlimited or, when the box lies wholly to one side, make the ray miss.
            const Vec3 a = (min - from) / direction, b = (max - from) / direction;
            const Vec3 near = glm::min(a, b), far = glm::max(a, b);
            const float enter = std::max({near.x, near.y, near.z}), leave = std::min({far.x, far.y, far.z});
            if (enter <= leave && enter > 0 && enter < nearestDistance) {
                nearest = &building;
                nearestDistance = enter;
            }
        }
    return nearest;
}

// The follow camera looks north and down at the hero, and the enemies of a fight come at him from all of its area.
TEST_F(TownView, TheCameraSeesTheWholeAreaOfAFightFromItsMiddle)
{
    Launch();
    using Content::FieldOfView, Content::FollowDistance;
    const float pitch = glm::radians(Content::CameraPitch);
    const std::vector<FightPlace> places = FightPlaces();
    // Without this, a scene with no fights would pass the loop below unchecked.
    ASSERT_GT(places.size(), 20u);
    for (const auto& [object, reach] : places) {
        const Vec3 middle = object->Position();
        const Vec3 camera =
            middle + Vec3(0, Content::LookHeight, 0) + Vec3(0, std::sin(pitch), -std::cos(pitch)) * FollowDistance;
        for (const float across : {-3.f, 0.f, 3.f})
            for (const float below : {FieldOfView / 2, FieldOfView / 3, FieldOfView / 6}) {
                const float angle = pitch + glm::radians(below);
                // The sideways part is scaled so that the ray is 3 units off the centre line after
                // FollowDistance.
                const Vec3 ray = glm::normalize(Vec3(across / FollowDistance, -std::sin(angle), std::cos(angle)));
                const Content::BuildingPlan* building = FirstBuildingOnRay(camera, ray);
                // The message reads the building only when the check fails, and then it is not
                // null.
                EXPECT_EQ(building, nullptr) << object->Path() << " is hidden by the building at " << building->rect.x
                                             << ", " << building->rect.y;
            }
    }
}

} // namespace

} // namespace Testing
