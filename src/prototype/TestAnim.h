#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Prelude.h"

namespace Vardello::Prototype {

/// A developer's look at a character's clips in place: plays a hit state, freezes the character in one clip's pose at
/// a point of its length, or holds an additive blend of up to three clips, then hands it back to its animator.
class TestAnim final : public Component {
public:
    Ref<Animator> animator;
    /// The base layer of the blend.
    std::string baseClipName = "Idle";
    /// The main clip of the pose and of the blend.
    std::string clipName = "Hit1";
    /// Normalised time in the main clip.
    float t = 0;
    /// The animator layer of the frozen pose.
    int layer = 0;
    /// Freeze the animator in the state rather than sample the clip.
    bool useAnimatorFreeze = true;
    bool disableAnimatorWhileSampling = true;
    /// The optional second additive clip of the blend.
    std::string clipName2;
    float t2 = 0;
    float w1 = 1;
    float w2 = 1;
    /// The blend being held: its three inputs are the base, the main and the second clip.
    std::optional<AnimationMix> previewGraph;

    /// Plays "Hit1", "Hit2" or "Hit3" for 0, 1 or 2; any other index does nothing.
    void TestAnimations(int index);
    /// Freezes or samples the main clip at t.
    void ApplyPose();
    /// Holds the base pose with the main and second clips added by their weights.
    void ApplyBlendPose();
    /// Gives the character back to its animator.
    void ExitPreview();

private:
    /// The first clip of that name among the controller's, or null.
    AnimationClipPtr FindClip(std::string_view name) const;
    /// Ends the blend being held, if any.
    void ExitPreviewGraph();
};

} // namespace Vardello::Prototype
