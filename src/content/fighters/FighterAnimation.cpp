/*
 * Loads the fighters' clips and wires them into one animator controller. ClipLibrary reads the
 * clip files when first asked for, and both FighterClip and the layer builders draw on it. The
 * base layer holds locomotion, knockdown, death and one state per strike, gesture and training
 * clip; a second, additive layer holds the hit reaction. FighterController builds this on its
 * first call and hands out the same controller afterwards.
 */
#include "content/fighters/FighterAnimation.h"

#include "engine/core/Assets.h"

#include <algorithm>

namespace Vardello::Content {

namespace {

constexpr AnimatorId MoveX = "MoveX";
constexpr AnimatorId MoveY = "MoveY";
constexpr AnimatorId SpeedMultiplier = "LocomotionSpeedMult";
constexpr AnimatorId IsCombat = "IsCombat";
constexpr AnimatorId IsKnockdown = "IsKnockdown";
constexpr AnimatorId IsDead = "IsDead";
constexpr AnimatorId Mirror = "Mirror";

constexpr const char* Locomotion = "Locomotion";
constexpr const char* CombatLocomotion = "CombatLocomotion";

/// The speed multipliers at which a fighter walks, shuffles sideways or back, and runs.
constexpr float WalkPace = 1.4f;
constexpr float ShufflePace = 2.2f;
constexpr float RunPace = 3;

using Clips = std::vector<AnimationClipPtr>;

class ClipLibrary {
private:
    Clips Load(std::string_view file) const
    {
        Clips clips;
        for (const AssetNode& node : Assets::Load(file).Members())
            clips.push_back(AnimationClip::Read(node, &poses));
        return clips;
    }

    // Must stay above the clip lists: members are initialised in the order of declaration, and
    // Load passes these poses to every clip it reads.
    const AssetNode poses = Assets::Load("clips/poses.json");

public:
    const Clips movement = Load("clips/movement.json");
    const Clips reactions = Load("clips/reactions.json");
    const Clips strikes = Load("clips/strikes.json");
    const Clips gestures = Load("clips/gestures.json");
    const Clips training = Load("clips/training.json");
};

// Each motion sits at a point of MoveX, MoveY and the speed multiplier. Moving forward at 1.4 is
// the walk and at 3 the run, with 2.2 halfway between them. The multiplier also sets the playback
// speed.
AnimatorState LocomotionState(const char* name, std::string_view stand, std::string_view walk,
                              AnimatorTransition change)
{
    return {.name = name,
            .motions = {{FighterClip(stand), {0, 0, WalkPace}},
                        {FighterClip(walk), {0, 1, WalkPace}},
                        {FighterClip("Run"), {0, 1, RunPace}},
                        {FighterClip("StrafeLeft"), {-1, 0, ShufflePace}},
                        {FighterClip("StrafeRight"), {1, 0, ShufflePace}},
                        {FighterClip("Retreat"), {0, -1, ShufflePace}}},
            .blendParameters = {MoveX, MoveY, SpeedMultiplier},
            .speedParameter = SpeedMultiplier,
            .transitions = {std::move(change)}};
}

/// A state that plays its clip, and unless that loops goes back to locomotion.
AnimatorState& AddAction(AnimatorLayer& layer, const AnimationClipPtr& clip)
{
    AnimatorState& state = layer.AddState(clip->name, clip);
    // The combat transition comes first because the second has no condition and would hold in
    // combat too. A looping clip gets neither, so it plays until something else changes the state.
    if (!clip->loop)
        state.transitions = {{.to = CombatLocomotion, .conditions = {{IsCombat}}, .exitTime = 0.95f},
                             {.to = Locomotion, .exitTime = 0.95f, .duration = 0.3f}};
    return state;
}

AnimatorLayer BaseLayer()
{
    AnimatorLayer layer;
    // The two states lead to each other on opposite values of IsCombat, so they never both want to
    // change.
    layer.states = {LocomotionState(Locomotion, "Idle", "Walk", {CombatLocomotion, {{IsCombat, true}}}),
                    LocomotionState(CombatLocomotion, "Stance", "Advance",
                                    {.to = Locomotion, .conditions = {{IsCombat, false}}, .duration = 0.35f})};

    // Knockdown also asks that the fighter is not dead. Otherwise one with both flags set would
    // qualify for both states, and could be pulled out of Death.
    layer.anyStateTransitions = {
        {.to = "Death", .conditions = {{IsDead}}, .duration = 0.06f},
        {.to = "Knockdown", .conditions = {{IsKnockdown}, {IsDead, false}}, .duration = 0.06f}};
    // Death is held until IsDead is cleared. Revive then plays as an ordinary action and ends in
    // locomotion.
    layer.AddState("Death", FighterClip("Death")).transitions = {{"Revive", {{IsDead, false}}}};
    layer.AddState("Knockdown", FighterClip("Knockdown")).transitions = {
        {.to = "GetUp", .conditions = {{IsKnockdown, false}}, .duration = 0.08f}};
    AddAction(layer, FighterClip("Revive"));
    AddAction(layer, FighterClip("GetUp"));

    const ClipLibrary& library = Global<ClipLibrary>();
    for (const AnimationClipPtr& clip : library.strikes)
        AddAction(layer, clip).mirrorParameter = Mirror;
    for (const AnimationClipPtr& clip : library.gestures)
        AddAction(layer, clip);
    // Training states get no transition of their own, even when the clip does not loop. Knockdown
    // and Death can still interrupt them, as those start from any state.
    for (const AnimationClipPtr& clip : library.training)
        layer.AddState(clip->name, clip);
    return layer;
}

// With a weight of 0 the layer adds nothing until the weight is raised. Unhurt has no clip, so it
// gives the layer a state without a pose.
AnimatorLayer HitLayer()
{
    AnimatorLayer layer{.additive = true, .weight = 0};
    layer.AddState("Unhurt", nullptr);
    layer.AddState("HitReaction", FighterClip("HitReaction"));
    return layer;
}

} // namespace

AnimatorControllerPtr FighterController()
{
    AnimatorControllerPtr& shared = Global<AnimatorControllerPtr, ClipLibrary>();
    if (!shared) {
        AnimatorController controller{{BaseLayer(), HitLayer()}};
        // The locomotion states take their playback speed from this parameter, so a default of 0
        // would freeze them.
        controller.defaults.Set(SpeedMultiplier, 1);
        shared = std::make_shared<AnimatorController>(std::move(controller));
    }
    return shared;
}

// Searches the files in the order listed, so a name used in two of them gives the clip of the
// first. As the layers look up their fixed clips here, a missing one already throws while the
// controller is built.
AnimationClipPtr FighterClip(std::string_view name)
{
    const ClipLibrary& library = Global<ClipLibrary>();
    for (const Clips* clips :
         {&library.movement, &library.reactions, &library.strikes, &library.gestures, &library.training})
        if (const auto clip = std::ranges::find(*clips, name, &AnimationClip::name); clip != clips->end())
            return *clip;
    throw AssetError(fmt::format("assets/clips has no clip named \"{}\"", name));
}

} // namespace Vardello::Content
