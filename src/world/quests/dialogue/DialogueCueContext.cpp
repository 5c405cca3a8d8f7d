/*
 * Turns the target reference of a cue into a scene object for one dialogue. Resolve switches on
 * the target type: some targets are held by the context itself, others are looked up in caches by
 * key, and the rest go through ResolveStep, which finds a step by key or relative to
 * baseStepIndex. A lookup that finds nothing gives null, so callers have to check each result
 * before using it.
 */
#include "world/quests/dialogue/DialogueCueContext.h"

#include "world/npc/Npc.h"
#include "world/npc/NpcNames.h"
#include "world/quests/RuntimeQuest.h"
#include "world/quests/actions/WorldActions.h"
#include "world/systems/FocusCameraPoint.h"
#include "world/systems/NearestToPlayer.h"

namespace Vardello::Quests {

namespace {

/// The NPC of a dialogue step; null for any other step.
Npc* DialogueNpcOf(const RuntimeQuestStep* step)
{
    const auto* dialog = step ? dynamic_cast<const Actions::QuestStepActionDialog*>(step->Action()) : nullptr;
    return dialog ? dialog->FindNpc() : nullptr;
}

SceneObject* ResolveSpecificNpc(const std::string& npcKey)
{
    // An empty key is only reported; the lookup still runs and its result is returned.
    if (npcKey.empty())
        Log::Error("[DialogueCueContext] Specific NPC reference requires an NPC key.");
    return ObjectOf(NpcCache::Instance().Get(npcKey));
}

RuntimeQuestStep* ResolveSpecificStep(const RuntimeQuest& quest, const std::string& stepKey)
{
    RuntimeQuestStep* step = quest.TryGetStep(stepKey);
    // The empty key is tested first, so that one faulty reference logs one error, not two.
    if (stepKey.empty())
        Log::Error("[DialogueCueContext] Specific step reference requires a quest step key.");
    else if (!step)
        Log::Error("[DialogueCueContext] Step '{}' not found in quest '{}'.", stepKey, quest.Key());
    return step;
}

} // namespace

// A negative base index counts as 0, so Current then means the first step and Next the second.
DialogueCueContext::DialogueCueContext(RuntimeQuest* quest, int baseStepIndex, SceneObject* playerTransform,
                                       SceneObject* dialogueVfxPosition, Npc* hostNpc)
    : quest(quest), baseStepIndex(std::max(baseStepIndex, 0)), playerTransform(playerTransform),
      dialogueVfxPosition(dialogueVfxPosition), hostNpc(hostNpc)
{
}

SceneObject* DialogueCueContext::Resolve(const DialogueCueTargetReference& reference,
                                         const DialogueEntry* currentEntry) const
{
    switch (reference.targetType) {
    case DialogueCueTargetType::Speaker:
        return ResolveSpeaker(reference, currentEntry);
    case DialogueCueTargetType::ActiveStepTargetLocator: {
        const RuntimeQuestStep* step = ResolveStep(reference);
        // A step that is not unlocked yields null here, without an error of its own.
        return step && step->IsUnlocked() ? step->TargetLocator() : nullptr;
    }
    case DialogueCueTargetType::Player:
        return playerTransform;
    case DialogueCueTargetType::VfxPosition:
        return ResolveVfxPosition(reference);
    case DialogueCueTargetType::SpecificNpc:
        return ResolveSpecificNpc(reference.specificNpcKey);
    case DialogueCueTargetType::FocusCameraPoint:
        // Only the target is passed on. A caller that also needs the camera pose has to call
        // ResolveFocusCameraPointWithCamera itself, as DialogueCueFocusCamera does.
        return ResolveFocusCameraPointWithCamera(reference).target;
    case DialogueCueTargetType::None:
        break;
    }
    return nullptr;
}

DialogueCueContext::CameraTarget
DialogueCueContext::ResolveFocusCameraPointWithCamera(const DialogueCueTargetReference& reference) const
{
    if (reference.focusCameraPointKey.empty())
        Log::Error("[DialogueCueContext] FocusCameraPoint reference requires a point key.");
    const Utils::FocusCameraPoint* point = Utils::FocusCameraPointsCache::Instance().Get(reference.focusCameraPointKey);
    if (!point)
        return {};
    // The same object then serves as both target and pose. For other types cameraPosition stays
    // null, which leaves the pose open.
    const bool takesPose = point->focusType == Utils::FocusCameraPointType::HardInheritTransform;
    return {&point->FocusPoint(), takesPose ? &point->FocusPoint() : nullptr};
}

RuntimeQuestStep* DialogueCueContext::ResolveStep(const DialogueCueTargetReference& reference) const
{
    if (!quest) {
        Log::Error("[DialogueCueContext] Quest is missing runtime steps.");
        return nullptr;
    }
    // A specific step is found by key alone; baseStepIndex plays no part.
    if (reference.IsSpecific())
        return ResolveSpecificStep(*quest, reference.questStepKey);

    const int lastIndex = static_cast<int>(quest->Steps().size()) - 1;
    const bool isNext = reference.relativeStep == DialogueCueRelativeStep::Next;
    // Current is held at the last step, but Next is not. With 3 steps and a base of 5, Current
    // gives index 2, while a base of 2 makes Next 3, which is refused below.
    const int index = isNext ? baseStepIndex + 1 : std::min(baseStepIndex, lastIndex);
    if (index > lastIndex) {
        Log::Error("[DialogueCueContext] Step index {} is out of range for quest '{}'.", index, quest->Key());
        return nullptr;
    }
    return quest->Steps()[index].get();
}

SceneObject* DialogueCueContext::ResolveSpeaker(const DialogueCueTargetReference& reference,
                                                const DialogueEntry* entry) const
{
    // Only the current step can use the line's speaker, as the entry says nothing about other
    // steps. If that speaker is not found, the step's locator stands in.
    if (entry && entry->line && reference.relativeStep == DialogueCueRelativeStep::Current) {
        const std::string& key = entry->line->speakerKey;
        if (SceneObject* speaker = key == NpcNames::PLAYER ? Player() : ObjectOf(NpcCache::Instance().Get(key)))
            return speaker;
    }
    // A dialogue step's locator is its NPC.
    const RuntimeQuestStep* step = ResolveStep(reference);
    return step ? step->TargetLocator() : nullptr;
}

SceneObject* DialogueCueContext::ResolveVfxPosition(const DialogueCueTargetReference& reference) const
{
    // The current dialogue's position comes from the context without a step lookup, so this case
    // also works when there is no quest.
    if (reference.relativeStep == DialogueCueRelativeStep::Current)
        return dialogueVfxPosition ? dialogueVfxPosition.Get() : ObjectOf(hostNpc);
    // Another step has an NPC only if its action is a dialogue. That NPC's own effect position is
    // preferred to its object.
    const Npc* npc = DialogueNpcOf(ResolveStep(reference));
    return npc && npc->dialogueVfxPosition ? npc->dialogueVfxPosition.Get() : ObjectOf(npc);
}

} // namespace Vardello::Quests
