/*
 * Builds small scenes and checks overlap queries, rays, trigger events and rigid bodies against
 * distances worked out by hand. The fixture's helpers place an object, give it a capsule, and
 * collect overlap results through one small shared buffer. Queries are expected to see a moved or
 * disabled collider at once, while trigger events and body motion need frames to pass, so those
 * tests step the engine between a change and its check.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class PhysicsTest : public Testing::EngineTest {
protected:
    static SceneObject& Place(Vec3 position, int layer = Layers::Default)
    {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(position);
        object.SetLayer(layer);
        return object;
    }

    // The capsule stands on the object's position instead of being centred on it: one placed at y
    // 0 fills y 0 to 2, with a radius of 0.5.
    static Collider& Fighter(Vec3 position, int layer = Layers::Default)
    {
        return Place(position, layer).Add<CapsuleCollider>(0.5f, 2.f);
    }

    // The result is copied into a vector because the next call fills the same buffer again. The
    // buffer has three places, so a query never yields more than three colliders here.
    std::vector<Collider*> Touching(const Solid& solid, LayerMask mask = Layers::All,
                                    Triggers triggers = Triggers::Ignore)
    {
        const auto found = Physics::Overlap(solid, buffer, mask, triggers);
        return {found.begin(), found.end()};
    }

    std::array<Collider*, 3> buffer{};
};

TEST_F(PhysicsTest, OverlapsAreExactAtTheEdge)
{
    // The capsule's near side lies at z 3 - 0.5 = 2.5, so a reach of 2.51 from the origin touches
    // it and 2.49 does not. The capsule cases work the same way, with 2.1 + 0.41 and 2.1 + 0.39.
    Fighter({0, 0, 3});
    // Turned by 45 degrees, the long box runs along the line x = z. Centred on the origin it
    // passes the fighter at 3 / √2 = 2.12, more than the 0.5 + 0.5 needed to touch; moved to x -3,
    // its line runs straight through the fighter.
    const Quat diagonal = Euler(0, 45, 0);
    // Solid::Box takes half sizes, unlike BoxCollider, which takes the full size.
    const std::pair<Solid, bool> cases[] = {
        {Solid::Sphere({0, 1, 0}, 2.51f), true},
        {Solid::Sphere({0, 1, 0}, 2.49f), false},
        {Solid::Sphere({0, 1, 3}, 0.01f), true},
        {Solid::Sphere({0, 3, 3}, 0.99f), false},
        {Solid::Box({0, 1, 0}, {1, 1, 2.51f}), true},
        {Solid::Box({0, 1, 0}, {1, 1, 2.49f}), false},
        {Solid::Box({0, 1, 0}, {0.5f, 1, 6}, diagonal), false},
        {Solid::Box({-3, 1, 0}, {0.5f, 1, 6}, diagonal), true},
        {Solid::Capsule({-5, 1, 2.1f}, {5, 1, 2.1f}, 0.41f), true},
        {Solid::Capsule({-5, 1, 2.1f}, {5, 1, 2.1f}, 0.39f), false},
    };
    for (const auto& [solid, touches] : cases)
        EXPECT_EQ(Touching(solid).size(), touches ? 1u : 0u) << "case " << &solid - &cases[0].first;
}

TEST_F(PhysicsTest, QueriesFilterKeepTheirOrderAndSeeThisFramesChanges)
{
    const int enemies = Layers::Named("Enemies");
    Collider& first = Fighter({2, 0, 0}, enemies);
    Collider& bystander = Fighter({0, 0, 0});
    // Nearer to the centre of the area than the first, yet expected after it: results come in the
    // order in which the colliders were made, not by distance.
    Collider& second = Fighter({1, 0, 0}, enemies);
    Collider& trigger = Fighter({0, 0, 1}, enemies);
    trigger.isTrigger = true;
    const Solid area = Solid::Sphere({}, 4);

    EXPECT_THAT(Touching(area, Layers::Bit(enemies)), ElementsAre(&first, &second));
    EXPECT_THAT(Touching(area, Layers::Bit(enemies), Triggers::Include), ElementsAre(&first, &second, &trigger));
    // All four colliders touch the area, but the buffer holds three, so the one made last is left
    // out.
    EXPECT_THAT(Touching(area, Layers::All, Triggers::Include), ElementsAre(&first, &bystander, &second))
        << "a full buffer";

    // No step follows these two changes, so the queries below must read the present position and
    // enabled state, not those of the last frame.
    first.Object().SetPosition({50, 0, 0});
    second.SetEnabled(false);
    EXPECT_THAT(Touching(area, Layers::Bit(enemies)), IsEmpty());
    EXPECT_THAT(Touching(Solid::Sphere({50, 0, 0}, 1)), ElementsAre(&first));

    bystander.Object().SetLayer(enemies);
    Step(2);
    EXPECT_THAT(Touching(area, Layers::Bit(enemies)), ElementsAre(&bystander));
}

TEST_F(PhysicsTest, RaysFindTheNearestSurfaceEvenAlongTheGround)
{
    // The ground's top is at y 0, exactly the height of the grazing ray below, which must run
    // along it to the wall without hitting it.
    Place({0, -0.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100)).isStatic = true;
    Collider& wall = Place({0, 2, 10}).Add<BoxCollider>(Vec3(8, 4, 2));
    Collider& fighter = Fighter({0, 0, 5});

    // The direction is three units long, but the distance comes back in world units: 5 - 0.5 = 4.5
    // to the front of the fighter.
    const auto chest = Physics::Raycast({0, 1, 0}, {0, 0, 3}, 20);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->collider, &fighter);
    EXPECT_NEAR(chest->distance, 4.5f, 0.02f);

    // At x 2 the ray passes beside the fighter and meets the wall, whose front is at z 10 - 1 = 9.
    const auto grazing = Physics::Raycast({2, 0, 0}, Axis::Forward, 20);
    ASSERT_TRUE(grazing);
    EXPECT_EQ(grazing->collider, &wall);
    EXPECT_NEAR(grazing->distance, 9, 0.01f);
    EXPECT_EQ(grazing->normal, -Axis::Forward);

    EXPECT_EQ(Physics::Raycast({0, 1, 5}, Axis::Forward, 20)->collider, &wall) << "from inside the fighter";
    EXPECT_FALSE(Physics::Raycast({2, 1, 0}, Axis::Forward, 8.9f));
    // A direction of zero length hits nothing.
    EXPECT_FALSE(Physics::Raycast({2, 1, 0}, {}, 20));
    // The wall fills x -4 to 4, y 0 to 4 and z 9 to 11, so clamping the point (9, 1, 0) to it
    // gives (4, 1, 9).
    EXPECT_LT(Distance(wall.ClosestPoint({9, 1, 0}), {4, 1, 9}), 0.001f);
    EXPECT_LT(Distance(fighter.ClosestPoint({0, 5, 5}), {0, 2, 5}), 0.001f);
}

TEST_F(PhysicsTest, TriggersReportEachCrossingOnce)
{
    // The ground reaches into the zone as well. The handler would log it as "?", so the empty log
    // of the first check shows that it is not reported.
    Place({0, -0.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100)).isStatic = true;
    Collider& zone = Place({}).Add<BoxCollider>(Vec3(4));
    zone.isTrigger = true;
    Collider& visitor = Fighter({10, 0, 0});
    std::string log;
    zone.OnTriggerEnter.Subscribe(scope, [&](Collider& other) { log += &other == &visitor ? "+" : "?"; });
    zone.OnTriggerExit.Subscribe(scope, [&] { log += "-"; });
    // Makes the change, gives the events three steps to arrive, then returns the log and empties
    // it, so each line below sees only what its own change caused.
    const auto after = [&](auto change) {
        change();
        Step(3);
        return std::exchange(log, "");
    };

    EXPECT_EQ(after([] {}), "");
    EXPECT_EQ(after([&] { visitor.Object().SetPosition({1, 0, 0}); }), "+");
    EXPECT_EQ(after([&] { visitor.Object().SetPosition({0, 0, 1}); }), "");
    EXPECT_EQ(after([&] { visitor.SetEnabled(false); }), "-");
    EXPECT_EQ(after([&] { visitor.SetEnabled(true); }), "+");
    // Switching off the zone itself reports no exit, unlike switching off the visitor. The zone
    // forgets who was inside, so the visitor enters anew when it is switched on again.
    EXPECT_EQ(after([&] { zone.Object().SetActive(false); }), "");
    EXPECT_EQ(after([&] { zone.Object().SetActive(true); }), "+");
    EXPECT_EQ(after([&] { zone.Object().SetPosition({20, 0, 0}); }), "-");
    EXPECT_EQ(after([&] { zone.Object().SetPosition({}); }), "+");
    // The visitor is destroyed while inside the zone, and that gives no exit either.
    EXPECT_EQ(after([&] { visitor.Object().DestroyNow(); }), "");
}

TEST_F(PhysicsTest, DebrisFliesAndComesToRestOnTheGround)
{
    Place({0, -0.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100)).isStatic = true;
    SceneObject& plank = Place({1, 1, 0});
    plank.Add<BoxCollider>(Vec3(0.8f, 0.1f, 0.3f));
    RigidBody& body = plank.Add<RigidBody>();
    body.angularDamping = 4;
    body.AddExplosionImpulse(8, {0, 1, 0}, 4, 1);
    body.AddTorqueImpulse({0, 0, 8});

    RunFor(0.3f);
    EXPECT_GT(plank.Position().y, 1.5f);
    RunFor(4);
    EXPECT_GT(plank.Position().x, 4);
    // The plank may rest on its broad side, with its centre at 0.05, or on its long edge, at 0.15.
    // The tolerance takes both but not a plank standing on end, at 0.4.
    EXPECT_NEAR(plank.Position().y, 0.1f, 0.07f);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsObjectUntilItIsLetGo)
{
    Place({0, -0.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100)).isStatic = true;
    SceneObject& piece = Place({0, 2, 0});
    piece.Add<BoxCollider>(Vec3(0.5f));
    RigidBody& body = piece.Add<RigidBody>();
    body.SetKinematic(true);
    // This impulse is dropped, not saved up: the check after the release below still expects x 3.
    body.AddImpulse({5, 0, 0});
    RunFor(0.5f);
    EXPECT_EQ(piece.Position(), Vec3(0, 2, 0)) << "neither gravity nor the impulse moves it";

    // The jump must not be turned into speed, or the piece would fly sideways once it is released.
    piece.SetPosition({3, 3, 0});
    RunFor(0.2f);
    body.SetKinematic(false);
    RunFor(0.3f);
    EXPECT_NEAR(piece.Position().x, 3, 0.01f) << "it falls from where it was put, at rest";
    // A fall of 0.3 s covers about 0.44 m, from 3 to roughly 2.56.
    EXPECT_LT(piece.Position().y, 2.7f);

    // A falling piece held again stays where it was caught, and debris lands on it.
    body.SetKinematic(true);
    const Vec3 caught = piece.Position();
    SceneObject& pebble = Place(caught + Vec3(0, 2, 0));
    pebble.Add<BoxCollider>(Vec3(0.2f));
    pebble.Add<RigidBody>();
    RunFor(1.5f);
    EXPECT_LT(Distance(piece.Position(), caught), 0.05f);
    // The pebble rests on the piece when their centres are 0.25 + 0.1 = 0.35 apart, half the
    // height of each.
    EXPECT_NEAR(pebble.Position().y, caught.y + 0.35f, 0.08f);
}

TEST_F(PhysicsTest, AnImpulseGivenAsAKinematicBodyIsLetGoThrowsIt)
{
    SceneObject& piece = Place({0, 2, 0});
    piece.Add<BoxCollider>(Vec3(0.5f));
    RigidBody& body = piece.Add<RigidBody>();
    body.SetKinematic(true);
    RunFor(0.2f);
    body.SetKinematic(false);
    // No step runs between the release and the impulse, so the body must count as released at
    // once. Given before the release, the impulse would be lost.
    body.AddImpulse({5, 0, 0});
    RunFor(0.3f);
    EXPECT_GT(piece.Position().x, 1);
}

TEST_F(PhysicsTest, ImpulsesPushAndSpinAsTheyAreAimed)
{
    const struct {
        const char* name;
        void (*push)(RigidBody&);
        bool moves, rises, spins;
    } cases[] = {
        {"at the centre",
         [](RigidBody& body) {
             body.AddImpulseAtPoint({4, 0, 0}, {0, 5, 0});
         },
         true, false, false},
        {"off the centre",
         [](RigidBody& body) {
             // The point is 0.4 above the centre, still within the box's half height of 0.5, so
             // the push also turns the piece.
             body.AddImpulseAtPoint({4, 0, 0}, {0, 5.4f, 0});
         },
         true, false, true},
        {"a level blast",
         [](RigidBody& body) {
             body.AddExplosionImpulse(8, {-1, 5, 0}, 4);
         },
         true, false, false},
        {"a blast that lifts",
         [](RigidBody& body) {
             // The last argument adds the lift; the same blast without it, in the case above, only
             // pushes sideways.
             body.AddExplosionImpulse(8, {-1, 5, 0}, 4, 1);
         },
         true, true, false},
        {"a blast out of reach",
         [](RigidBody& body) {
             // The blast is 5 away from the centre and 4.75 from the nearest face, beyond its
             // radius of 4 either way.
             body.AddExplosionImpulse(8, {-5, 5, 0}, 4);
         },
         false, false, false},
    };
    for (const auto& [name, push, moves, rises, spins] : cases) {
        Restart();
        SceneObject& piece = Place({0, 5, 0});
        piece.Add<BoxCollider>(Vec3(0.5f, 1, 0.5f));
        RigidBody& body = piece.Add<RigidBody>();
        push(body);
        RunFor(0.2f);
        // Against a free fall of 0.2 m.
        EXPECT_EQ(piece.Position().x > 0.3f, moves) << name;
        EXPECT_EQ(piece.Position().y > 5, rises) << name;
        EXPECT_EQ(glm::angle(piece.Rotation()) > 0.1f, spins) << name;
    }
}

} // namespace
