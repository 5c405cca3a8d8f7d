/*
 * Checks how clips played on a character pose its model and move it: gestures, looping state
 * layers, root motion and hit reactions. The fixture builds a fighter with an animated model below
 * it, and the clips move a single bone along x, so the x of the right hand tells which clip is in
 * charge. The tests start a clip, run for a time chosen against its 1 s length, and read the hand,
 * the position or IsPlaying.
 */
#include "CharacterTestBase.h"

#include "engine/animation/Animator.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterGestures.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/CharacterStates.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace {

/// Holds the right hand at an offset along x for 1 s; with a root track, also carries the model 1 m forward.
AnimationClipPtr Swing(float x, bool lunge = false)
{
    // One key at time 0 is enough to hold the pose for the whole clip. The clip does not loop, so
    // a gesture made from it ends by itself.
    AnimationClip clip{"Swing", 1, false, {{"RightHand", {{0, {x, 0, 0}}}}}};
    // The track with the empty name is the root's. Linear keys make the movement even, so after
    // half the clip the character should have gone 0.5 m.
    if (lunge)
        clip.tracks.push_back({"", {{0, {}, KeyEase::Linear}, {1, {0, 0, 1}, KeyEase::Linear}}});
    return std::make_shared<AnimationClip>(std::move(clip));
}

/// Nothing that a camera could see.
class Unseen final : public Renderer {
public:
    Unseen() : Renderer(nullptr) {}
    // Empty bounds give a camera nothing to find, so the animator has to pose the model without
    // being seen.
    Bounds WorldBounds() const override { return {}; }
    void Submit(DrawList&) override {}
};

/// A fighter whose model, below it, has an animator that stands in an idle pose, drawn by a renderer out of view.
class GestureTest : public Testing::CharacterTest {
protected:
    GestureTest()
    {
        auto controller = std::make_shared<AnimatorController>();
        // The idle pose holds the hand at x = 0, so any other value must come from a gesture or a
        // state layer.
        controller->layers.emplace_back().AddState("Idle", Swing(0));
        // The object is created inactive and switched on last, so that activation finds the agent,
        // the animator and the character all in place.
        SceneObject& object = SceneObject::CreateInactive("Fighter");
        object.Add<NavAgent>();
        SceneObject& model = object.AddChild("Model");
        hand = model.AddChild("RightHand", {0, 1, 0});
        Animator& animator = model.Add<Animator>(controller);
        animator.shownBy = &model.Add<Unseen>();
        fighter = object.Add<Character>();
        object.SetActive(true);
    }

    float HandX() const { return hand->LocalPosition().x; }

    Ref<Character> fighter;
    Ref<SceneObject> hand;
};

TEST_F(GestureTest, StandsWalksToAPointAndPlaysAGesture)
{
    RunFor(0.5f);
    EXPECT_EQ(HandX(), 0) << "posed although no camera sees it";
    EXPECT_LT(Length(fighter->Motion().Position()), 0.01f) << "it stands";

    bool arrived = false;
    fighter->Motion().MoveToPosition({0, 0, 4}, 0.2f, [&](bool success) { arrived = success; });
    ASSERT_TRUE(RunUntil([&] { return arrived; }, 3));

    // The pointer is kept because the later questions about this gesture name it by its clip.
    const AnimationClipPtr swing = Swing(2);
    fighter->Gestures().CrossFade(swing, {.transitionIn = 0.1f, .transitionOut = 0.1f});
    EXPECT_TRUE(fighter->Gestures().IsPlaying(swing));
    // Half a second lies past the 0.1 s blend in and short of the clip's end, so the hand must be
    // fully at the gesture's 2.
    RunFor(0.5f);
    EXPECT_NEAR(HandX(), 2, 0.001f);
    ASSERT_TRUE(RunUntil([&] { return !fighter->Gestures().IsPlaying(); }, 1));
    Step();
    EXPECT_EQ(HandX(), 0) << "back to standing";
}

TEST_F(GestureTest, AGestureIsRetimedAndStoppedByItsClip)
{
    const AnimationClipPtr swing = Swing(2), other = Swing(-2);
    fighter->Gestures().CrossFade(swing, {.speed = 0.5f, .transitionIn = 0});
    Step();
    fighter->Gestures().SetSpeed(other, 4);
    fighter->Gestures().Stop(other, 0, 0);
    EXPECT_TRUE(fighter->Gestures().IsPlaying(swing)) << "another clip's stop and speed do not touch it";
    // At half speed the clip would need 2 s. From here it needs at most 1 / 4 = 0.25 s, so it is
    // over within the 0.3 s that follow.
    fighter->Gestures().SetSpeed(swing, 4);
    RunFor(0.3f);
    EXPECT_FALSE(fighter->Gestures().IsPlaying()) << "at four times the speed its second ends early";

    fighter->Gestures().CrossFade(swing, {.transitionIn = 0});
    // The stop has a delay of 0.2 s and no blend out: the gesture still plays after 0.1 s and is
    // gone after 0.3 s, long before its own end at 1 s.
    fighter->Gestures().Stop(swing, 0.2f, 0);
    RunFor(0.1f);
    EXPECT_TRUE(fighter->Gestures().IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(fighter->Gestures().IsPlaying());
}

TEST_F(GestureTest, RootMotionMovesTheCharacterWhileItMay)
{
    fighter->Gestures().CrossFade(Swing(2, true), {.transitionIn = 0, .transitionOut = 0, .rootMotion = true});
    RunFor(0.5f);
    EXPECT_NEAR(fighter->Motion().Position().z, 0.5f, 0.05f);
    // The root track's movement goes to the character; if the model kept it as well, it would
    // drift away from the character it belongs to.
    EXPECT_EQ(hand->Parent()->LocalPosition(), Vec3{}) << "the model stays on the character";

    // With the permission withdrawn, the clip plays on but no longer carries the character: 0.3 s
    // more would have brought z to about 0.8.
    fighter->Motion().mayUseRootMotionPosition = false;
    RunFor(0.3f);
    EXPECT_NEAR(fighter->Motion().Position().z, 0.5f, 0.05f);
}

TEST_F(GestureTest, StateLayersLoopUntilStoppedAfterADelay)
{
    CharacterStates& states = fighter->States();
    // Unlike Swing this clip loops, so 2 s, twice its length, leave the layer occupied.
    auto guard = std::make_shared<AnimationClip>(AnimationClip{"Guard", 1, true, {{"RightHand", {{0, {1, 0, 0}}}}}});
    EXPECT_TRUE(states.IsFree(CharacterStates::GuardLayer));
    states.SetState(CharacterStates::GuardLayer, guard, {.transitionIn = 0});
    RunFor(2);
    EXPECT_FALSE(states.IsFree(CharacterStates::GuardLayer));
    EXPECT_FLOAT_EQ(HandX(), 1);

    // A gesture lies over every state layer.
    fighter->Gestures().CrossFade(Swing(3), {.transitionIn = 0});
    Step(2);
    EXPECT_FLOAT_EQ(HandX(), 3);

    // The delay is 0.5 s: the layer is still taken at 0.4 s and free at 0.6 s.
    states.Stop(CharacterStates::GuardLayer, 0.5f, 0);
    RunFor(0.4f);
    EXPECT_FALSE(states.IsFree(CharacterStates::GuardLayer));
    RunFor(0.2f);
    EXPECT_TRUE(states.IsFree(CharacterStates::GuardLayer));
    EXPECT_TRUE(states.IsFree(CharacterStates::ChargeLayer));
}

/// A reaction that refuses to run when told to.
class PickyReaction : public Reaction {
public:
    bool CanRun(Character& character, const Scripting::Args& args, const ReactionInput& input) const override
    {
        // The flag can only forbid; when it is set, the base still applies its own conditions.
        return willing && Reaction::CanRun(character, args, input);
    }
    bool willing = true;
};

// Adds nothing to Weapon; the test fills in its hit reaction from outside.
class ReactingWeapon : public Weapon {};

TEST_F(GestureTest, TheHitReactionIsTheGivenOneElseTheWeaponsElseTheDefault)
{
    CharacterCombat& combat = fighter->Combat();
    // Every reaction gets a clip of its own, so IsPlaying can tell which one was chosen. Cancel
    // time and gravity are the same for all three, so one set of expectations serves each row.
    const auto make = [](float x) {
        auto reaction = std::make_shared<PickyReaction>();
        reaction->clip = Swing(x);
        reaction->cancelTime = 0.3f;
        reaction->gravity = 0.5f;
        return reaction;
    };
    auto given = make(1), weaponOwn = make(2), fallback = make(3);
    auto weapon = std::make_shared<ReactingWeapon>();
    weapon->hitReaction = weaponOwn;
    combat.defaultReaction = fallback;
    // No frame is run after this, so the weapon's reaction must count as soon as the equip has
    // started.
    StartTask(scope, combat.Equip(weapon));

    struct Case {
        bool givenWilling, weaponWilling, fallbackWilling;
        std::shared_ptr<Reaction> played;
    };
    // Each row takes away one more willing reaction, in the order in which they are tried: given,
    // weapon's, default. In the last row nobody is willing, and the output names no reaction.
    for (const Case& test : std::vector<Case>{{true, true, true, given},
                                              {false, true, true, weaponOwn},
                                              {false, false, true, fallback},
                                              {false, false, false, nullptr}}) {
        given->willing = test.givenWilling;
        weaponOwn->willing = test.weaponWilling;
        fallback->willing = test.fallbackWilling;
        const ReactionOutput output = combat.PlayHitReaction({{0, 0, -1}, 1}, {}, given);
        EXPECT_EQ(output.reaction, test.played);
        if (test.played) {
            EXPECT_TRUE(fighter->Gestures().IsPlaying(test.played->clip));
            // The length is that of the clip, 1 s.
            EXPECT_EQ(output.length, 1);
            EXPECT_EQ(output.cancelTime, 0.3f);
            EXPECT_EQ(output.gravity, 0.5f);
        }
    }
    // This relies on the last row above, which left the weapon's and the default reaction
    // unwilling; here none is given either.
    EXPECT_EQ(combat.PlayHitReaction({}, {}).reaction, nullptr) << "nothing can run";
}

} // namespace
