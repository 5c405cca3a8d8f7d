/*
 * Carries out the three kinds of cue: effects with optional removal of a target, a character's
 * clip, and a camera focus. Each Play first checks the context, then builds a reference from the
 * new or the older field, resolves it to a scene object and acts on that. A missing context or
 * target ends or skips the work with a warning. Delayed work is tied to the object it acts on.
 */
#include "world/quests/dialogue/DialogueCues.h"

#include "combat/feedback/TimedEffectsSystem.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "foundation/services/EnumNames.h"
#include "foundation/services/SceneObjectPool.h"
#include "foundation/ui/SimWindowsController.h"
#include "world/systems/IFocusCameraWindow.h"

namespace Vardello::Quests {

namespace {

bool CheckContext(const DialogueCueContext* context, std::string_view cue)
{
    if (!context)
        Log::Warning("[{}] Missing dialogue context.", cue);
    return context != nullptr;
}

const std::string& TypeName(const DialogueCueTargetReference& reference)
{
    return EnumNames<DialogueCueTargetType>::GetName(reference.targetType);
}

bool CheckTarget(const SceneObject* target, const DialogueCueTargetReference& reference, std::string_view cue)
{
    if (!target)
        Log::Warning("[{}] Target '{}' not found or null!", cue, TypeName(reference));
    return target != nullptr;
}

/// Calls the function now or after an unscaled delay, provided that the target still exists then.
void AfterDelay(const SceneObject& target, float seconds, std::function<void()> function)
{
    if (seconds > 0)
        Tweens::DelayedCall(target, seconds, std::move(function), Clock::Unscaled);
    else
        function();
}

void RemoveFromWorld(SceneObject& object)
{
    // A PoolID marks an object that has to leave through the pool rather than be destroyed
    // directly.
    if (object.Find<PoolID>())
        SceneObjectPool::Destroy(object);
    else
        object.Destroy();
}

} // namespace

void DialogueCueAction::Play(const DialogueCueContext* context, const DialogueEntry& entry)
{
    constexpr std::string_view Cue = "DialogueCueAction";
    if (!CheckContext(context, Cue))
        return;

    for (const VfxData& data : vfxByTarget) {
        // An entry without an effect is passed over before its target is resolved, so it causes no
        // warning.
        if (!data.vfx)
            continue;
        const DialogueCueTargetReference reference = data.Reference();
        const SceneObject* target = context->Resolve(reference, &entry);
        if (!CheckTarget(target, reference, Cue))
            continue;
        // The data is copied because the call may run after this loop has ended. Position and
        // rotation are read inside it, so a delayed effect appears where the target is by then.
        AfterDelay(*target, data.startDelay, [target, data] {
            if (auto* effects = Service<Systems::TimedEffectsSystem>::Get())
                effects->SpawnEffect(data.vfx, target->Position(), target->Rotation(), nullptr, data.lifetime);
        });
    }

    if (!destroyTarget)
        return;
    // The target is chosen now, even if it is removed later. An effect on the same target needs a
    // shorter delay: with startDelay 3 and destroyDelay 1 the target is gone before the effect is
    // due. With both at 0 the effect comes first.
    if (SceneObject* target =
            context->Resolve(DialogueCueTargetReference::Either(destroyTargetReference, targetToDestroy), &entry))
        AfterDelay(*target, destroyDelay, [target] { RemoveFromWorld(*target); });
    else
        Log::Warning("[DialogueCueAction] Target to destroy not found or null!");
}

void DialogueCueAnimation::Play(const DialogueCueContext* context, const DialogueEntry& entry)
{
    constexpr std::string_view Cue = "DialogueCueAnimation";
    if (!CheckContext(context, Cue))
        return;
    const DialogueCueTargetReference target = Reference();
    const SceneObject* character = context->Resolve(target, &entry);
    // A missing target is warned about, a missing clip is not.
    if (!CheckTarget(character, target, Cue) || !clip)
        return;
    Animator* animator = character->FindInChildren<Animator>();
    if (!animator) {
        Log::Warning("[DialogueCueAnimation] Animator not found on target '{}'!", TypeName(target));
        return;
    }

    // The end of an earlier cue's clip must not cut this one short.
    Tweens::Kill(*animator);
    animator->PlayClip(clip);
    // A looping clip of 2 seconds with a loopTimeout of 5 stops after 5 seconds; with 0 it stops
    // after 2. The timeout has no effect on a clip that does not loop.
    const float seconds = clip->loop && loopTimeout > 0 ? loopTimeout : clip->length;
    // The call is registered on the animator, which is what lets the Kill above find it when
    // another cue follows.
    Tweens::DelayedCall(*animator, seconds, [animator] { animator->StopClip(); });
}

DialogueCueTargetReference DialogueCueFocusCamera::Reference() const
{
    // A key in the reference wins over npcKey. The copy loses its focus point key, which a
    // SpecificNpc target does not use.
    const DialogueCueTargetReference reference = DialogueCueTargetReference::Either(targetReference, targetType);
    return reference.IsSpecificNpc() && reference.specificNpcKey.empty() ? reference.WithSpecificNpcKey(npcKey)
                                                                         : reference;
}

void DialogueCueFocusCamera::Play(const DialogueCueContext* context, const DialogueEntry& entry)
{
    constexpr std::string_view Cue = "DialogueCueFocusCamera";
    if (!CheckContext(context, Cue))
        return;
    const DialogueCueTargetReference target = Reference();
    // Only a focus camera point can supply a pose; for other targets cameraPosition stays null.
    const DialogueCueContext::CameraTarget view =
        target.IsFocusCameraPoint() ? context->ResolveFocusCameraPointWithCamera(target)
                                    : DialogueCueContext::CameraTarget{context->Resolve(target, &entry)};
    auto* window = Service<Systems::IFocusCameraWindow>::Get();
    // Both target and window must be there before the other windows are hidden, or a failed cue
    // would hide them with nothing to show instead.
    if (!CheckTarget(view.target, target, Cue) || !window)
        return;
    if (auto* windows = Service<SimWindowsController>::Get())
        windows->HideAll();
    window->FocusOn(view.target, view.cameraPosition, transitionTimeIn, transitionTimeOut, {});
}

} // namespace Vardello::Quests
