/*
 * Sets a gang behind a wall, sends it after the hero and takes a picture partway through the
 * fight, with effects and an outline added for the viewer. The checks cover two things: the
 * walkers get past the wall, and a fighter out of the camera's sight isn't posed. The scene has to
 * be built in order, with the ground and wall before the navigation mesh.
 */
#include "content/fighters/FighterModel.h"
#include "content/scenes/Arena.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SilhouetteOutline.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

using namespace Vardello;
using namespace Vardello::Content;

namespace {

FighterModel AddFighter(std::string_view look, Vec3 position)
{
    SceneObject& object = SceneObject::Create(std::string(look));
    object.SetPosition(position);
    // The agent sits on the outer object, with the model's root below it, which is why the test
    // reaches it through the root's parent.
    object.Add<NavAgent>();
    return AddFighterModel(object, look);
}

using FightersAfoot = Testing::EngineTest;

// Navigation, animation and drawing together, with a picture for a person to look at.
TEST_F(FightersAfoot, RunRoundAWallAndArePosedOnlyInView)
{
    SceneObject& level = SceneObject::Create("Level");
    AddArenaGround(level);
    const Vec3 wallSize{4, 1.2f, 0.8f};
    SceneObject& wall = level.AddChild("Wall", {0, 0.6f, 4});
    wall.Add<MeshRenderer>(MeshBuilder().Paint(Color::Hex(0xC9744F)).BevelledBox({}, wallSize, 0.1f).Build());
    // The wall must be static and in place before the surface is added below, so that the mesh
    // leaves a gap for it.
    wall.Add<BoxCollider>(wallSize).isStatic = true;
    level.Add<NavMeshSurface>();

    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 12, -9});
    eye.LookAt({0, 0, 2});
    eye.Add<Camera>();

    const FighterModel hero = AddFighter("player", {0, 0, -2});
    // Far to the side of what the camera sees, this fighter gets the same kick as the hero.
    const FighterModel unseen = AddFighter("enemy_punk", {35, 0, -35});
    const std::vector gang{AddFighter("enemy_punk", {-1, 0, 6}), AddFighter("enemy_girl", {1, 0, 6}),
                           AddFighter("enemy_strong_1", {-1, 0, 8}), AddFighter("enemy_mask", {1, 0, 10})};
    for (const FighterModel& fighter : gang) {
        fighter.root.Parent()->Get<NavAgent>().SetDestination(hero.root.Position());
        fighter.animator.SetFloat("MoveY", 1);
        fighter.animator.SetFloat("LocomotionSpeedMult", 2.5f);
    }
    RunFor(1.5f);

    for (const FighterModel& fighter : {hero, unseen})
        fighter.animator.CrossFadeInFixedTime("Roundhouse", 0.08f);
    RunFor(0.3f);
    level.AddChild("Sparks", {0, 1.3f, -0.8f})
        .Add<ParticleSystem>(ParticleSettings{.burst = 18, .speed = {3, 7}, .size = 0.2f});
    level.AddChild("Telegraph", {0, 0, -2}).Add<GroundTelegraph>().fill = 0.6f;
    eye.Add<SilhouetteOutline>().AddRenderer(gang[0].renderer);
    RunFor(0.1f);
    Screenshot("fighters_afoot");

    // The hero's foot is high in the kick while the unseen fighter's stays near the ground, though
    // both were told to kick.
    EXPECT_GT(hero.rightFoot.Position().y, 1);
    EXPECT_LT(unseen.rightFoot.Position().y, 0.2f);
    // This one started at z = 6 and the wall's near face is at z = 3.6, so below 3 it has come
    // past the wall.
    EXPECT_LT(gang[0].root.Position().z, 3);
}

} // namespace
