/*
 * Checks that crates burst into their pieces when an explosion or a push reaches them, and stay
 * whole otherwise. Crates are built by hand as one solid box with two dormant pieces, and being
 * broken means that this arrangement has been turned round. The first fixture calls the props
 * system directly, while the second lets a walking player set it off, so that his state decides
 * whether a push happens.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "legacy/units/LegacyCampTest.h"
#include "legacy/units/props/Prop.h"
#include "legacy/units/props/PropsSystem.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/UnitStates.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Content::Scripts::Props;
using Engine::SceneObject;
using Engine::Vec3;

/// An intact crate of two pieces.
Prop& MakeProp(Vec3 position)
{
    // Built inactive so that the prop and its pieces are linked in both directions before their
    // components wake.
    SceneObject& object = SceneObject::CreateInactive("Crate");
    object.SetPosition(position);
    auto& prop = object.Add<Prop>();
    prop.boxCollider = &object.Add<Engine::BoxCollider>(Vec3(1, 1, 1));
    for (const float side : {-0.25f, 0.25f}) {
        SceneObject& piece = object.AddChild("Piece", {side, 0.5f, 0});
        auto& child = piece.Add<PropChild>();
        child.rb = &piece.Add<Engine::RigidBody>();
        child.rb->mass = 4;
        // While the crate is whole its pieces are kinematic and have their colliders off, so only
        // the big box takes part in collisions.
        child.rb->SetKinematic(true);
        child.boxCollider = &piece.Add<Engine::BoxCollider>(Vec3(0.5f, 0.5f, 0.5f));
        child.boxCollider->SetEnabled(false);
        child.parent = &prop;
        prop.children.emplace_back(&child);
    }
    object.SetActive(true);
    return prop;
}

bool IsBroken(const Prop& prop)
{
    // The condition over the pieces also holds for an empty list, so a prop without pieces would
    // count as broken as soon as its box is off. The crates built here have two.
    return !prop.boxCollider->IsEnabled() && std::ranges::all_of(prop.children, [](const auto& child) {
        return !child->rb->IsKinematic() && child->boxCollider->IsEnabled();
    });
}

/// Props of two pieces each, intact, and the system that breaks them.
class PropsTest : public EngineTest {
protected:
    // The system is a member with an initializer, so it already exists when this first step runs.
    PropsTest() { Step(); }

    PropsSystem& system = SceneObject::Create("Props").Add<PropsSystem>();
};

TEST_F(PropsTest, AnExplosionBurstsThePropsInItsRadiusAndSwitchesThemOff)
{
    Prop& near = MakeProp({3, 0, 0});
    Prop& far = MakeProp({9, 0, 0});
    // The piece on the far side starts at x 3.25 with the blast at x 0, so a larger x afterwards
    // means it was thrown away from the centre.
    const Vec3 start = near.children[1]->Object().Position();

    system.DoExplosion({0, 0.5f, 0}, 5, 4, 10);
    RunFor(0.2f);

    EXPECT_TRUE(IsBroken(near));
    EXPECT_FALSE(near.IsEnabled());
    EXPECT_GT(near.children[1]->Object().Position().x, start.x);
    EXPECT_FALSE(IsBroken(far));
    EXPECT_TRUE(far.IsEnabled());
}

TEST_F(PropsTest, APushKnocksThePiecesTowardWhoeverPushesAndOnlyWithinReach)
{
    Prop& near = MakeProp({1, 0, 0});
    Prop& far = MakeProp({4, 0, 0});
    const Vec3 start = near.children[0]->Object().Position();

    system.PushPropsAround({0, 0, 0});
    RunFor(0.2f);

    EXPECT_TRUE(IsBroken(near));
    // A pushed prop stays enabled after breaking, unlike one hit by an explosion, which is
    // switched off.
    EXPECT_TRUE(near.IsEnabled());
    // This piece starts at x 0.75 and the pusher stands at 0, so a smaller x means it came toward
    // the pusher.
    EXPECT_LT(near.children[0]->Object().Position().x, start.x);
    EXPECT_FALSE(IsBroken(far));
}

/// A state that keeps the unit in it.
class HeldState final : public Content::Scripts::States::FsmState<Content::Scripts::Units::Unit, int> {
public:
    explicit HeldState(std::string name) : FsmState(std::move(name), false) {}

private:
    // The empty handlers never ask for another state, so the player remains here until the test
    // forces him out.
    void OnEnter(Content::Scripts::Units::Unit&, int&) override {}
    void OnExit(Content::Scripts::Units::Unit&, int&) override {}
    void OnUpdate(Content::Scripts::Units::Unit&, int&, float) override {}
};

/// The older player walking through the yard, with the system that lets him knock props about.
class PlayerPushTest : public Content::Scripts::DataModels::Testing::LegacyCampTest {
protected:
    PropsSystem& system = SceneObject::Create("Props").Add<PropsSystem>();
};

TEST_F(PlayerPushTest, ThePlayerPushesPropsOnlyWhileHeWalksFreely)
{
    namespace States = Content::Scripts::States;
    Step();
    const Vec3 spot = player->Position();
    // One unit away is a distance at which the push test above breaks a crate, so during the
    // attack only the player's state can be what spares it.
    Prop& crate = MakeProp(spot + Vec3(1, 0, 0));
    HeldState attacking("Attack");
    player->ForceChangeState(attacking, std::make_shared<int>(0));
    Step(3);
    EXPECT_FALSE(IsBroken(crate)) << "no pushing in a fight";

    player->ForceChangeState(States::UnitStates::Idle(), std::make_shared<States::StateVariants::IdleState::Data>());
    Step();
    EXPECT_TRUE(IsBroken(crate));
}

} // namespace
} // namespace Testing
