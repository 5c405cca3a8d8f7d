/*
 * Plays animation in two phases: Advance moves the controller's layers, the overlays and the bare
 * clip on in time and raises the clip events, then ApplyPose stacks their poses and puts the
 * result on the bones. Update runs both, while Tick may leave out the second. Play, PlayClip and
 * PlayOverlay change playback state alone, so the bones follow at the next ApplyPose; SampleClip
 * goes round all this and poses directly. The layers read one shared set of parameters and point
 * into the controller's data, which is why a new controller goes through Rebind.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/LayerPlayback.h"
#include "engine/core/Global.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// Seconds for the bare clip's weight to go all the way between 0 and 1; a step of 0.03 moves it by
// 0.2.
constexpr float BareClipFadeSeconds = 0.15f;

} // namespace

Animator::Animator(AnimatorControllerPtr initial)
{
    SetController(std::move(initial));
}

Animator::~Animator() = default;

void Animator::OnEnable()
{
    Global<AnimationSystem>().animators.emplace_back(this);
}

void Animator::OnDisable()
{
    std::erase(Global<AnimationSystem>().animators, this);
}

void Animator::SetController(AnimatorControllerPtr value)
{
    controller = std::move(value);
    // The old layers still point into the previous controller, which may just have been freed, so
    // they must be rebuilt before anything uses them.
    Rebind();
}

void Animator::Rebind()
{
    speed = 1;
    playingClip = false;
    bareLayer.reset();
    layers.clear();
    // Set before the layers are built, since their first states are entered with these values.
    // Without a controller there are no layers and every parameter reads 0.
    parameters = controller ? controller->defaults : AnimatorParameters{};
    if (controller)
        for (const AnimatorLayer& layer : controller->layers)
            layers.emplace_back(layer, parameters);
}

void Animator::Update(float seconds)
{
    Advance(seconds);
    ApplyPose();
}

void Animator::Tick()
{
    Advance(Time::Delta(clock));
    // Time and events have already moved on, so a renderer that comes back into view shows the
    // pose of the present moment, not the one it was hidden with.
    if (alwaysPose || !shownBy || shownBy->IsVisible())
        ApplyPose();
}

void Animator::Advance(float seconds)
{
    // Gathered here and raised at the end, so that a handler that calls Play or PlayClip does not
    // change the playbacks while they are being advanced.
    std::vector<std::string> events;
    // Triggers are used up between layers: if two layers wait for the same one, the lower layer's
    // transition turns it off before the higher layer looks.
    for (LayerPlayback& layer : layers)
        if (const AnimatorTransition* taken = layer.Advance(seconds * speed, parameters, events))
            ConsumeTriggers(*taken);
    AdvanceOverlays(seconds * speed);

    if (bareLayer) {
        // Drops what the controller's layers reported, so that while a bare clip plays its own
        // events are the ones heard. During the fade-out after StopClip both are raised.
        if (playingClip)
            events.clear();
        bareLayer->Advance(seconds * speed, parameters, events);
        // The fade runs on unscaled seconds, unlike the clip itself, so it still completes at
        // speed 0.
        bareLayer->weight = MoveTowards(bareLayer->weight, playingClip ? 1.f : 0.f, seconds / BareClipFadeSeconds);
        if (!playingClip && bareLayer->weight <= 0)
            bareLayer.reset();
    }
    for (const std::string& event : events)
        OnClipEvent.Raise(event);
}

void Animator::AdvanceOverlays(float seconds)
{
    for (auto slot = overlays.begin(); slot != overlays.end();) {
        OverlaySlot& overlay = slot->second;
        // A finished clip is dropped at once, and a slot left with neither clip is erased, so the
        // map holds no empty slots after this. Erasing yields the next iterator, which keeps the
        // loop valid.
        for (std::optional<ClipOverlay>* each : {&overlay.leaving, &overlay.playing}) {
            if (*each)
                (*each)->Advance(seconds, rootMotion);
            if (*each && (*each)->IsFinished())
                each->reset();
        }
        slot = overlay.playing || overlay.leaving ? std::next(slot) : overlays.erase(slot);
    }
}

void Animator::ConsumeTriggers(const AnimatorTransition& taken)
{
    for (const AnimatorCondition& condition : taken.conditions)
        if (HasTrigger(condition.parameter))
            ResetTrigger(condition.parameter);
}

bool Animator::HasTrigger(AnimatorId trigger) const
{
    return controller && std::ranges::find(controller->triggers, trigger) != controller->triggers.end();
}

Skeleton& Animator::Bones()
{
    // Built on first use rather than in the constructor, because the rest poses are taken from the
    // objects as they stand then.
    if (!skeleton)
        skeleton = std::make_unique<Skeleton>(Object());
    return *skeleton;
}

void Animator::ApplyPose()
{
    Skeleton& bones = Bones();
    SkeletonPose& pose = Global<SkeletonPose, Animator>();
    pose.Clear();
    if (mix)
        ContributeMix(pose);
    else
        for (LayerPlayback& layer : layers)
            layer.Contribute(bones, pose);
    if (bareLayer)
        bareLayer->Contribute(bones, pose);
    // The map is ordered by slot number, which is what lays higher slots over lower ones. Within a
    // slot the leaving clip goes first, so that its successor fades in on top of it.
    for (const auto& [slot, overlay] : overlays) {
        if (overlay.leaving)
            overlay.leaving->Contribute(bones, pose, overlay.playing ? &*overlay.playing : nullptr);
        if (overlay.playing)
            overlay.playing->Contribute(bones, pose);
    }
    bones.Apply(pose);
    OnPosed.Raise();
}

void Animator::ContributeMix(SkeletonPose& pose)
{
    // A second working pose, apart from the one being built, which sampling an input would
    // otherwise overwrite.
    SkeletonPose& input = Global<SkeletonPose, AnimationMix>();
    for (const AnimationMix::Input& each : mix->inputs) {
        if (!each.clip)
            continue;
        Bones().Sample(each.clip, Clamp(each.time, 0.f, each.clip->length), false, input);
        const float weight = Clamp01(each.weight);
        if (each.additive)
            pose.Add(input, weight);
        else
            pose.BlendTo(input, weight);
    }
}

void Animator::SampleClip(const AnimationClipPtr& clip, float seconds)
{
    if (!clip)
        return;
    SkeletonPose& pose = Global<SkeletonPose, Animator>();
    // Clamped even for a looping clip: 2.5 seconds into a 2-second loop gives its end, not 0.5. No
    // playback state changes and OnPosed is not raised.
    Bones().Sample(clip, Clamp(seconds, 0.f, clip->length), false, pose);
    Bones().Apply(pose);
}

void Animator::PlayOverlay(int slot, AnimationClipPtr clip, OverlaySettings settings)
{
    OverlaySlot& overlay = overlays[slot];
    if (overlay.playing) {
        // A clip that was still leaving is replaced here and vanishes without finishing its fade,
        // as a slot keeps two clips at most.
        overlay.leaving = std::move(overlay.playing);
        // Reads transitionIn before the settings are moved into the new overlay below.
        overlay.leaving->Stop(0, settings.transitionIn);
    }
    overlay.playing.emplace(std::move(clip), std::move(settings));
}

void Animator::StopOverlay(int slot, float delay, float transitionOut)
{
    if (ClipOverlay* playing = Overlay(slot))
        playing->Stop(delay, transitionOut);
}

ClipOverlay* Animator::Overlay(int slot)
{
    const auto found = overlays.find(slot);
    // A slot whose clip has finished, or that holds just a leaving one, counts as free even before
    // AdvanceOverlays clears it.
    if (found == overlays.end() || !found->second.playing || found->second.playing->IsFinished())
        return nullptr;
    return &*found->second.playing;
}

void Animator::SetFloat(AnimatorId parameter, float value, float dampTime, float dt)
{
    // The exponential makes the result independent of the frame rate: with dampTime and dt both
    // 0.1 the share is about 0.63, the same as two steps of 0.05. Without a dampTime the value is
    // reached at once.
    const float share = dampTime > 0 ? 1 - std::exp(-dt / dampTime) : 1;
    const float damped = Lerp(GetFloat(parameter), value, share);
    // Arriving outright keeps a value that decays to 0 out of the slow denormal range.
    SetFloat(parameter, std::abs(damped - value) < 1e-4f ? value : damped);
}

int Animator::LayerCount() const
{
    return static_cast<int>(layers.size());
}

const LayerPlayback* Animator::Layer(int index) const
{
    return index >= 0 && index < LayerCount() ? &layers[index] : nullptr;
}

LayerPlayback* Animator::Layer(int index)
{
    // The cast takes back the const that as_const added, which is sound because this object is not
    // const here.
    return const_cast<LayerPlayback*>(std::as_const(*this).Layer(index));
}

bool Animator::HasState(std::string_view state, int layer) const
{
    return Layer(layer) && Layer(layer)->Definition().IndexOf(state) >= 0;
}

float Animator::LayerWeight(int layer) const
{
    return Layer(layer) ? Layer(layer)->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (LayerPlayback* playback = Layer(layer))
        playback->weight = Clamp01(weight);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    if (LayerPlayback* playback = Layer(layer))
        playback->Enter(state, 0, normalizedTime, parameters);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer)
{
    if (LayerPlayback* playback = Layer(layer))
        playback->Enter(state, seconds, 0, parameters);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer)
{
    // A fraction of 0.25 of a 2-second state fades for 0.5 seconds. In the middle of a cross-fade
    // the length is that of the state being left.
    CrossFadeInFixedTime(state, normalizedDuration * CurrentState(layer).length, layer);
}

bool Animator::IsInTransition(int layer) const
{
    return NextState(layer).has_value();
}

AnimatorStateInfo Animator::CurrentState(int layer) const
{
    return Layer(layer) ? Layer(layer)->Current().Info() : AnimatorStateInfo{};
}

std::optional<AnimatorStateInfo> Animator::NextState(int layer) const
{
    if (!Layer(layer) || !Layer(layer)->Next())
        return std::nullopt;
    return Layer(layer)->Next()->Info();
}

void Animator::PlayClip(AnimationClipPtr clip)
{
    // A clip that replaces another takes over its weight, so one that was at 0.6 rises on from
    // there instead of dropping to 0; the first clip starts from 0.
    const float weight = bareLayer ? bareLayer->weight : 0;
    // Kept as a member because bareLayer points into it.
    bareController = AnimatorController::FromClips({std::move(clip)});
    bareLayer = std::make_unique<LayerPlayback>(bareController->layers[0], parameters);
    bareLayer->weight = weight;
    playingClip = true;
}

void Animator::StopClip()
{
    // The layer stays until Advance has faded its weight to 0, so the clip still shows for a
    // moment after IsPlayingClip turns false.
    playingClip = false;
}

} // namespace Engine
