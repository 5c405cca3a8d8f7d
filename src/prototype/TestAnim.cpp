/*
 * Poses a character from clips picked by name, with the animator either driving the pose or
 * standing aside. Every public method does nothing without an animator. The freeze and the blend
 * leave the animator's speed at 0, and sampling can leave it disabled; ExitPreview undoes both and
 * drops a held blend.
 */
#include "prototype/TestAnim.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace Vardello::Prototype {

void TestAnim::TestAnimations(int index)
{
    static constexpr std::array<const char*, 3> Hits{"Hit1", "Hit2", "Hit3"};
    if (animator && index >= 0 && index < static_cast<int>(Hits.size()))
        animator->Play(Hits[static_cast<std::size_t>(index)]);
}

AnimationClipPtr TestAnim::FindClip(std::string_view name) const
{
    if (!animator || !animator->Controller())
        return nullptr;
    for (const AnimatorLayer& controllerLayer : animator->Controller()->layers)
        for (const AnimatorState& state : controllerLayer.states)
            for (const AnimatorMotion& motion : state.motions)
                if (motion.clip && motion.clip->name == name)
                    return motion.clip;
    return nullptr;
}

void TestAnim::ApplyPose()
{
    if (!animator || clipName.empty())
        return;
    const float at = Clamp01(t);
    // Here clipName names a state in the chosen layer, while the sampling path below matches it
    // against clip names. Update(0) applies the pose without moving time on.
    if (useAnimatorFreeze) {
        animator->speed = 0;
        animator->Play(clipName, layer, at);
        animator->Update(0);
        return;
    }
    const AnimationClipPtr clip = FindClip(clipName);
    if (!clip)
        return;
    if (disableAnimatorWhileSampling)
        animator->SetEnabled(false);
    // The sample time is a share of the length: t = 0.25 in a clip of length 2 samples it at 0.5.
    animator->SampleClip(clip, at * clip->length);
}

void TestAnim::ApplyBlendPose()
{
    if (!animator || !animator->Controller())
        return;
    const AnimationClipPtr base = baseClipName.empty() ? nullptr : FindClip(baseClipName);
    const AnimationClipPtr main = FindClip(clipName);
    const AnimationClipPtr second = clipName2.empty() ? nullptr : FindClip(clipName2);
    // Leaving before ExitPreviewGraph keeps a blend already held when the main clip is not found.
    if (!main)
        return;
    ExitPreviewGraph();

    AnimationMix mix;
    mix.inputs[0] = {.clip = base, .time = 0, .weight = base ? 1.f : 0.f};
    mix.inputs[1] = {.clip = main, .time = main->length * Clamp01(t), .weight = Clamp01(w1), .additive = true};
    if (second)
        mix.inputs[2] = {.clip = second, .time = second->length * Clamp01(t2), .weight = Clamp01(w2), .additive = true};
    else
        mix.inputs[2] = {.weight = 0, .additive = true};
    previewGraph = mix;
    animator->SetMix(mix);

    // ApplyPose may have left the animator disabled.
    animator->SetEnabled(true);
    animator->Update(0);
    animator->speed = 0;
}

void TestAnim::ExitPreview()
{
    if (!animator)
        return;
    animator->SetEnabled(true);
    animator->speed = 1;
    ExitPreviewGraph();
}

// Uses the animator unchecked once a blend is held, so callers test it first.
void TestAnim::ExitPreviewGraph()
{
    if (!previewGraph)
        return;
    animator->ClearMix();
    previewGraph.reset();
}

} // namespace Vardello::Prototype
