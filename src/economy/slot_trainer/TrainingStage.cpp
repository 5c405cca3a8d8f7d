/*
 * Swaps a station's idle equipment for its training scene and puts it back afterwards. Begin
 * records the objects before the timeline can move them, ActOutSpin plays one repetition, and End
 * restores the records. OnLateUpdate then repeats the restoring for a number of frames before it
 * drops them.
 */
#include "economy/slot_trainer/TrainingStage.h"

#include "economy/slot_trainer/StationHitReaction.h"
#include "economy/slot_trainer/TimelineConfigurator.h"

#include <algorithm>

namespace Vardello::SlotTrainer {

namespace {

constexpr float RepetitionSeconds = 1;

/// Switches the object, unless an earlier switch has not been undone yet.
void Switch(SceneObject* object, bool active, std::optional<bool>& wasActive)
{
    // Switching twice without an undo would record the switched state as the original one.
    if (!object || wasActive)
        return;
    wasActive = object->IsActiveSelf();
    object->SetActive(active);
}

void UndoSwitch(SceneObject* object, std::optional<bool>& wasActive)
{
    if (object && wasActive)
        object->SetActive(*wasActive);
    wasActive.reset();
}

} // namespace

void TrainingStage::Begin(const SceneObject* previewCamera)
{
    // A countdown left from the last training would hold this one's objects still, and then forget them.
    restoreFramesRemaining = 0;
    trainingObjectStates.clear();
    // The barbell may be this object itself or lie somewhere below it; Capture ignores a null when
    // there is none.
    Capture(Object().Name() == ShtangaObjectName ? &Object() : Object().FindDescendant(ShtangaObjectName));
    for (SceneObject* object : objectsToRestoreAfterTraining)
        Capture(object);

    if (timelineConfigurator)
        timelineConfigurator->OnPlay();
    if (MayDisable(previewCamera))
        Switch(objectToDisableDuringTraining, false, objectToDisableWasActive);
    Switch(objectToEnableDuringTraining, true, objectToEnableWasActive);
    // Keeps the equipment still until the first spin is acted out.
    if (hitReaction)
        hitReaction->Stop();
}

void TrainingStage::ActOutSpin()
{
    if (timelineConfigurator)
        timelineConfigurator->PlayPlayerDummyAction(RepetitionSeconds);
    if (hitReaction)
        hitReaction->Play();
}

void TrainingStage::End()
{
    // The timeline stops before the restoring, since its rewind to the first frame could move the
    // objects again.
    if (timelineConfigurator)
        timelineConfigurator->OnStop();
    RestoreCaptured();
    // With something captured, the 30 frames start here: each late update restores once and counts
    // down, and the one that reaches 0 forgets the records.
    restoreFramesRemaining = trainingObjectStates.empty() ? 0 : RestoreTrainingObjectFrames;
    UndoSwitch(objectToDisableDuringTraining, objectToDisableWasActive);
    UndoSwitch(objectToEnableDuringTraining, objectToEnableWasActive);
    if (hitReaction)
        hitReaction->Stop();
}

void TrainingStage::OnLateUpdate()
{
    if (restoreFramesRemaining == 0)
        return;
    RestoreCaptured();
    if (--restoreFramesRemaining == 0)
        trainingObjectStates.clear();
}

void TrainingStage::Capture(SceneObject* object)
{
    const auto holdsObject = [object](const TrainingObjectState& state) { return state.object == object; };
    // An object listed twice, or a barbell that is also in the list, is recorded once.
    if (object && std::ranges::none_of(trainingObjectStates, holdsObject))
        trainingObjectStates.push_back({object, object->Parent(), object->LocalPosition(), object->LocalRotation(),
                                        object->LocalScale(), object->IsActiveSelf()});
}

void TrainingStage::RestoreCaptured() const
{
    for (const TrainingObjectState& state : trainingObjectStates) {
        SceneObject* object = state.object;
        if (!object)
            continue;
        // The parent comes first, because the local pose below is relative to it.
        if (object->Parent() != state.parent)
            object->SetParent(state.parent, Keep::LocalPose);
        object->SetLocalPosition(state.localPosition);
        object->SetLocalRotation(state.localRotation);
        object->SetLocalScale(state.localScale);
        object->SetActive(state.activeSelf);
    }
}

bool TrainingStage::MayDisable(const SceneObject* previewCamera) const
{
    const auto wouldHide = [this](const SceneObject* object) {
        return object && object->IsInside(*objectToDisableDuringTraining);
    };
    // The null test has to stay in front: wouldHide dereferences objectToDisableDuringTraining.
    return objectToDisableDuringTraining && !wouldHide(previewCamera) &&
           !(timelineConfigurator && wouldHide(timelineConfigurator->root));
}

} // namespace Vardello::SlotTrainer
