/*
 * Checks two things that follow from the player's primary combat target: the pointer lying under
 * that target and the distance of the camera. The fixture makes a bare character marked as the
 * player, and the tests set or clear its target directly and then run frames for the systems to
 * notice. The pointer is one object reused across targets, while the camera offset glides between
 * a combat and a roaming value.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CombatTargets.h"
#include "engine/input/Inputs.h"
#include "engine/scene/SceneObject.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/systems/DynamicCameraOffsetSystem.h"
#include "legacy/units/systems/PlayerTargetHighlightSystem.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Content::Scripts;
using Engine::SceneObject;
using Engine::Vec3;

/// The player's character, and what it may aim at.
class PlayerCameraTest : public EngineTest {
protected:
    PlayerCameraTest()
    {
        player = &SceneObject::Create("Player").Add<Engine::Character>();
        player->SetPlayer(true);
    }

    static SceneObject& MakeTarget(Vec3 position)
    {
        SceneObject& target = SceneObject::Create("Target");
        target.SetPosition(position);
        return target;
    }

    Engine::CombatTargets& Targets() const { return player->Combat().Targets(); }

    Engine::Character* player = nullptr;
};

TEST_F(PlayerCameraTest, OnePulsingPointerFollowsThePlayersTargetOnTheGround)
{
    auto& highlight = SceneObject::Create("Highlight").Add<Systems::PlayerTargetHighlightSystem>();
    highlight.pointerTemplate = Engine::Template("Target Pointer", [](SceneObject&) {});
    SceneObject& first = MakeTarget({3, 1, 4});
    SceneObject& second = MakeTarget({-2, 0, 6});
    Step();
    EXPECT_EQ(highlight.Pointer(), nullptr);

    Targets().SetPrimary(&first);
    Step();
    SceneObject* pointer = highlight.Pointer();
    ASSERT_NE(pointer, nullptr);
    // The pointer takes x and z from the target but not its height: targets at y 1 and at y 0 both
    // give 0.1.
    EXPECT_EQ(pointer->Position(), Vec3(3, 0.1f, 4));
    RunFor(0.25f);
    EXPECT_GT(pointer->LocalScale().x, 1.01f);

    Targets().SetPrimary(&second);
    Step();
    EXPECT_EQ(highlight.Pointer(), pointer);
    EXPECT_EQ(pointer->Position(), Vec3(-2, 0.1f, 6));

    Targets().ClearPrimary();
    Step();
    EXPECT_EQ(highlight.Pointer(), nullptr);
    // The pointer is switched off, not destroyed, which is why it can still be read here and come
    // back below.
    EXPECT_FALSE(pointer->IsActiveSelf());

    Targets().SetPrimary(&first);
    Step();
    EXPECT_EQ(highlight.Pointer(), pointer);
    // One frame after its return the pointer is within 0.005 of its plain size, so the pulse
    // begins afresh instead of going on from the scale it had when hidden.
    EXPECT_NEAR(pointer->LocalScale().x, 1, 0.005f);
}

TEST_F(PlayerCameraTest, TheCameraPullsBackWhileThePlayerRoamsAndComesCloserInAFight)
{
    SceneObject& shot = SceneObject::Create("Main Shot");
    auto& follow = shot.Add<Engine::CameraFollow>();
    SceneObject& rig = SceneObject::CreateInactive("Rig");
    rig.Add<Cameras::MainCamera>().virtualCamera = &shot.Add<Engine::VirtualCamera>();
    auto& offsets = rig.Add<Systems::DynamicCameraOffsetSystem>();
    // The rig wakes only now because its camera component needs the virtual camera assigned first.
    rig.SetActive(true);
    Step();
    EXPECT_EQ(follow.followOffset, offsets.combatOffset);

    Engine::Inputs::SetOnScreenStick({1, 0});
    RunFor(1);
    const Vec3 midway = follow.followOffset;
    EXPECT_GT(midway.y, offsets.combatOffset.y);
    // After 1 s the offset must lie strictly between the two ends, which rules out a jump. By 2.1
    // s it has to equal the roaming offset exactly, so the glide must land on its end value and
    // not merely come near it.
    EXPECT_LT(midway.y, offsets.nonCombatOffset.y);
    RunFor(1.1f);
    EXPECT_EQ(follow.followOffset, offsets.nonCombatOffset);

    // A target counts as a fight even while the player walks.
    Targets().SetPrimary(&MakeTarget({0, 0, 2}));
    // The stick is still held from before, so only the new target can bring the camera back.
    RunFor(1.6f);
    EXPECT_EQ(follow.followOffset, offsets.combatOffset);
    EXPECT_EQ(offsets.CurrentOffset(), offsets.combatOffset);
}

} // namespace
} // namespace Testing
