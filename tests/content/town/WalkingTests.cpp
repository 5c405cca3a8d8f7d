#include "combat/units/PlayerController.h"
#include "content/world/Volumes.h"
#include "economy/buildings/ABuilding.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/input/Inputs.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/game/GameTest.h"
#include "world/npc/Npc.h"
#include "world/systems/FirecampSystem.h"
#include "world/systems/LampGlow.h"

namespace Testing {

namespace {

using namespace Vardello;

class Walking : public GameTest {
protected:
    /// Holds the stick towards the place for a while, and returns the nearest that the hero came to it.
    float ClosestApproach(Vec3 place, float seconds)
    {
        float closest = Distance(Flat(Player().Position()), Flat(place));
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const Vec3 toward = Normalized(Flat(place - Player().Position()));
            Inputs::SetOnScreenStick({glm::dot(toward, PlayerController::InputToWorldDirection({1, 0})),
                                      glm::dot(toward, PlayerController::InputToWorldDirection({0, 1}))});
            Step();
            closest = std::min(closest, Distance(Flat(Player().Position()), Flat(place)));
        }
        Inputs::SetOnScreenStick({});
        return closest;
    }
};

TEST_F(Walking, TheHeroStopsAtPeopleAndSolidThingsInsteadOfWalkingIntoThem)
{
    Launch();
    struct Obstacle {
        const SceneObject* object;
        /// How near the hero's centre may come to its centre: their two bodies touching.
        float nearest;
    };
    std::vector<Obstacle> obstacles;
    for (const Npc* npc : Scenes::FindAll<Npc>())
        if (npc->animator)
            obstacles.push_back({&npc->Object(), 0.7f});
    for (const auto* fire : Scenes::FindAll<Systems::FirecampSystem>())
        obstacles.push_back({&fire->Object(), 1.1f});
    for (const auto* lamp : Scenes::FindAll<Effects::LampGlow>())
        obstacles.push_back({&lamp->Object(), 0.5f});
    ASSERT_GT(obstacles.size(), 30u);

    int approaches = 0;
    for (const auto& [object, nearest] : obstacles)
        for (const float angle : {0.f, 1.3f, 2.6f, 3.9f, 5.2f}) {
            const Vec3 start = object->Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * 3.f;
            const auto ground = NavMesh::Sample(start, 0.3f);
            // Only a clear walk up to the thing itself, and not into something else first.
            const auto edge = ground ? NavMesh::Raycast(*ground, object->Position()) : std::nullopt;
            if (!ground || (edge && Distance(Flat(*edge), Flat(object->Position())) > 1.5f))
                continue;
            Player().WarpTo(*ground);
            Step();
            EXPECT_GE(ClosestApproach(object->Position(), 1.5f), nearest) << object->Path() << " from " << angle;
            ++approaches;
        }
    EXPECT_GT(approaches, int(obstacles.size()));
}

/// How many of eight straight walks of a few steps from the place stay on the mesh all the way.
int WaysOut(Vec3 place)
{
    constexpr float Steps = 2.5f;
    int ways = 0;
    for (int way = 0; way < 8; ++way) {
        const float angle = glm::radians(45.f * static_cast<float>(way));
        ways += !NavMesh::Raycast(place, place + Vec3(std::cos(angle), 0, std::sin(angle)) * Steps).has_value();
    }
    return ways;
}

/// Every spot of the mesh within a few metres of the place that fewer than two straight walks lead out of.
std::vector<Vec3> Pockets(Vec3 place, int& spots)
{
    constexpr float Around = 3, Spacing = 0.5f;
    std::vector<Vec3> pockets;
    for (float dz = -Around; dz <= Around; dz += Spacing)
        for (float dx = -Around; dx <= Around; dx += Spacing) {
            const auto spot = NavMesh::Sample(place + Vec3(dx, 0, dz), 0.1f);
            if (!spot)
                continue;
            ++spots;
            if (WaysOut(*spot) < 2)
                pockets.push_back(*spot);
        }
    return pockets;
}

// A nook beside a building or among props that the mesh lets the hero into, but only one straight walk leads out of,
// is where a player who steers towards the quest arrow stays boxed in.
TEST_F(Walking, EverySpotAroundABuildingAStationOrAPropHasTwoStraightWaysOut)
{
    Launch();
    std::vector<const SceneObject*> places;
    for (const ABuilding* building : Scenes::FindAll<ABuilding>())
        places.push_back(&building->Object());
    const std::size_t buildings = places.size();
    const SceneObject* props = Scenes::FindByName("Props");
    ASSERT_NE(props, nullptr);
    places.insert(places.end(), props->Children().begin(), props->Children().end());
    ASSERT_GT(buildings, 5u);
    ASSERT_GT(places.size() - buildings, 50u);

    int spots = 0;
    for (const SceneObject* place : places)
        for (const Vec3& pocket : Pockets(place->Position(), spots))
            ADD_FAILURE() << place->Path() << " at " << pocket.x << ", " << pocket.z;
    EXPECT_GT(spots, 2000);
}

/// How far a side of what blocks walking may lie from the side of what is drawn there.
constexpr float FootprintSlack = 0.15f;

/// A blocker's box in its own space, beside the box around what it draws there.
struct Blocker {
    std::string name;
    Bounds blocks;
    Bounds drawn;
    /// A slim figure is kept at arm's length front and back even where less is drawn.
    bool mayBeDeeper = false;
    /// The space of both boxes.
    const SceneObject* owner = nullptr;
};

Bounds BoxOf(const BoxCollider& box)
{
    return {box.center, box.size / 2.f};
}

/// What stands in the hero's way in the town, once everyone has stood and moved for a while.
std::vector<Blocker> TownBlockers()
{
    std::vector<Blocker> blockers;
    for (const Npc* npc : Scenes::FindAll<Npc>())
        if (const auto* footprint = npc->Object().Find<NavObstacle>()) {
            const Bounds blocks{footprint->center, footprint->size / 2.f};
            blockers.push_back(
                {npc->Object().Path(), blocks, Content::DrawnFootprint(npc->Object()), true, &npc->Object()});
        }
    for (const auto* station : Scenes::FindAll<SlotTrainer::SlotTrainerStation>()) {
        const SceneObject& equipment = *station->Object().FindChild("Equipment");
        blockers.push_back({equipment.Path(), BoxOf(equipment.Get<BoxCollider>()),
                            Content::DrawnFootprint(equipment, equipment.FindChild("TrainingScene")), false,
                            &equipment});
    }
    // A station is a building too, with its own box.
    for (const ABuilding* building : Scenes::FindAll<ABuilding>())
        if (const SceneObject* model = building->Object().FindChild("Model"))
            blockers.push_back(
                {model->Path(), BoxOf(model->Get<BoxCollider>()), Content::DrawnFootprint(*model), false, model});
    return blockers;
}

TEST_F(Walking, WhatStopsTheHeroIsWhereEachPersonAndThingIsDrawnAndHisReachBeyond)
{
    Launch();
    RunFor(2);
    const std::vector<Blocker> blockers = TownBlockers();
    ASSERT_GT(blockers.size(), 10u);

    for (const auto& [name, blocks, drawn, mayBeDeeper, owner] : blockers) {
        const Bounds reach = Content::WithHeroReach(drawn);
        for (const int axis : {0, 2}) {
            const std::string side = name + (axis ? " z" : " x");
            // Nothing within reach of what is drawn lies outside what blocks, and, but for a slim figure's depth,
            // nothing blocks far beyond that reach.
            EXPECT_LE(blocks.Min()[axis], reach.Min()[axis] + FootprintSlack) << side;
            EXPECT_GE(blocks.Max()[axis], reach.Max()[axis] - FootprintSlack) << side;
            if (!mayBeDeeper || axis == 0) {
                EXPECT_GE(blocks.Min()[axis], reach.Min()[axis] - FootprintSlack) << side;
                EXPECT_LE(blocks.Max()[axis], reach.Max()[axis] + FootprintSlack) << side;
            }
        }
    }
}

/// A box on the ground, as it stands in the world.
struct GroundBox {
    Vec2 centre;
    std::array<Vec2, 2> halfAxes;

    GroundBox(const Bounds& box, const SceneObject& owner)
    {
        const Vec3 middle = owner.TransformPoint(box.center);
        centre = {middle.x, middle.z};
        for (const int axis : {0, 1}) {
            Vec3 half{};
            half[axis * 2] = box.extents[axis * 2];
            const Vec3 world = owner.LocalToWorld() * Vec4(half, 0);
            halfAxes[axis] = {world.x, world.z};
        }
    }

    float Reach(Vec2 direction) const
    {
        return std::abs(glm::dot(halfAxes[0], direction)) + std::abs(glm::dot(halfAxes[1], direction));
    }
};

/// How deep the two boxes reach into each other: 0 when they do not meet.
float Penetration(const GroundBox& a, const GroundBox& b)
{
    float depth = std::numeric_limits<float>::max();
    for (const GroundBox* box : {&a, &b})
        for (const Vec2& half : box->halfAxes) {
            if (glm::length(half) < 1e-4f)
                continue;
            const Vec2 axis = glm::normalize(half);
            depth = std::min(depth, a.Reach(axis) + b.Reach(axis) - std::abs(glm::dot(b.centre - a.centre, axis)));
        }
    return std::max(depth, 0.f);
}

/// How deep the hero's drawn body may reach into what a person or thing draws: a touch.
constexpr float TouchSlack = 0.05f;

TEST_F(Walking, TheHeroPushedAtEachPersonStationAndBuildingFromAnySideStopsOutsideWhatIsDrawn)
{
    Launch();
    RunFor(2);
    // The hero as he stands, arms and all.
    const Bounds heroBox = Content::DrawnFootprint(Player().Object());
    for (const auto& [name, blocks, drawn, mayBeDeeper, owner] : TownBlockers()) {
        const Vec3 middle = owner->TransformPoint(Vec3(drawn.center.x, 0, drawn.center.z));
        int approaches = 0;
        for (int side = 0; side < 8; ++side) {
            const float angle = glm::radians(45.f * static_cast<float>(side));
            const auto ground = NavMesh::Sample(middle + Vec3(std::cos(angle), 0, std::sin(angle)) * 3.5f, 0.3f);
            // Only a clear walk up to the thing itself, and not into something else first.
            const auto edge = ground ? NavMesh::Raycast(*ground, middle) : std::nullopt;
            if (!ground || (edge && Distance(Flat(*edge), Flat(middle)) > 2.5f))
                continue;
            Player().WarpTo(*ground);
            Step();
            ClosestApproach(middle, 2);
            EXPECT_LE(Penetration(GroundBox(drawn, *owner), GroundBox(heroBox, Player().Object())), TouchSlack)
                << name << " from side " << side;
            ++approaches;
        }
        EXPECT_GE(approaches, 2) << name;
    }
}

/// Where the box, as it stands in the world, lies on the screen.
Rect ScreenRect(const Bounds& box, const SceneObject& owner)
{
    const Camera& camera = *Camera::Main();
    std::optional<Rect> rect;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local =
            box.center + box.extents * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 screen = camera.WorldToScreenPoint(owner.TransformPoint(local));
        const Rect point = Rect::FromMinMax(Vec2(screen), Vec2(screen));
        rect = rect ? Rect::FromMinMax(glm::min(rect->Min(), point.Min()), glm::max(rect->Max(), point.Max())) : point;
    }
    return *rect;
}

/// The share of the first rectangle that the second covers.
float CoveredShare(const Rect& covered, const Rect& cover)
{
    const Vec2 overlap = glm::max(glm::min(covered.Max(), cover.Max()) - glm::max(covered.Min(), cover.Min()), Vec2(0));
    return overlap.x * overlap.y / (covered.Size().x * covered.Size().y);
}

/// How much of a person or of the hero the other may hide on the screen: the legs.
constexpr float MostHidden = 0.45f;

// The camera looks down at a slant, so that a hero who stops close before a person on the ground hides most of him on
// the screen, and one close behind is hidden; walked straight at each along the camera's line, he stops where neither
// covers more than the other's legs.
TEST_F(Walking, TheHeroWalkedAtAPersonAlongTheCameraLineStopsWhereNeitherHidesTheOther)
{
    Launch();
    RunFor(2);
    int walks = 0;
    for (const Npc* npc : Scenes::FindAll<Npc>()) {
        if (!npc->animator || !npc->Object().IsActiveInHierarchy())
            continue;
        const SceneObject& person = npc->Object();
        for (const float stick : {1.f, -1.f}) {
            const Vec3 toward = PlayerController::InputToWorldDirection({0, stick});
            const auto ground = NavMesh::Sample(person.Position() - toward * 4.f, 0.3f);
            const auto edge = ground ? NavMesh::Raycast(*ground, person.Position()) : std::nullopt;
            if (!ground || (edge && Distance(Flat(*edge), Flat(person.Position())) > 2.5f))
                continue;
            Player().WarpTo(*ground);
            Step();
            Inputs::SetOnScreenStick({0, stick});
            RunFor(2.5f);
            Inputs::SetOnScreenStick({});
            RunFor(0.5f);
            // The one nearer the camera hides the other.
            const Rect hero = ScreenRect(Content::DrawnFootprint(Player().Object()), Player().Object());
            const Rect them = ScreenRect(Content::DrawnFootprint(person), person);
            const bool heroInFront = stick > 0;
            EXPECT_LE(heroInFront ? CoveredShare(them, hero) : CoveredShare(hero, them), MostHidden)
                << person.Path() << (heroInFront ? " from the front" : " from behind");
            ++walks;
        }
    }
    EXPECT_GE(walks, 12);
}

} // namespace

} // namespace Testing
