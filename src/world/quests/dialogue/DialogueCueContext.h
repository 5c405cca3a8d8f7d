#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Vardello {
class Npc;
}

namespace Vardello::Quests {

class RuntimeQuest;
class RuntimeQuestStep;
struct DialogueEntry;

enum class DialogueCueTargetType {
    None,
    Speaker,
    ActiveStepTargetLocator,
    Player,
    VfxPosition,
    SpecificNpc,
    FocusCameraPoint,
};

/// Which step of the quest being talked about a target belongs to.
enum class DialogueCueRelativeStep { Current, Next, Specific };

/// Names the target of a cue without knowing the scene.
struct DialogueCueTargetReference {
    DialogueCueTargetType targetType = DialogueCueTargetType::ActiveStepTargetLocator;
    DialogueCueRelativeStep relativeStep = DialogueCueRelativeStep::Current;
    std::string questStepKey;
    std::string specificNpcKey;
    std::string focusCameraPointKey;

    /// A reference of that type with everything else at its defaults.
    static DialogueCueTargetReference FromLegacy(DialogueCueTargetType type) { return {.targetType = type}; }
    /// The reference when a cue has one, else one made from the cue's older field.
    static DialogueCueTargetReference Either(const std::optional<DialogueCueTargetReference>& reference,
                                             DialogueCueTargetType legacy)
    {
        return reference ? *reference : FromLegacy(legacy);
    }
    /// The same reference naming that NPC; the same one for an empty key. The focus point's key is not kept.
    DialogueCueTargetReference WithSpecificNpcKey(const std::string& npcKey) const
    {
        if (npcKey.empty())
            return *this;
        return {.targetType = targetType,
                .relativeStep = relativeStep,
                .questStepKey = questStepKey,
                .specificNpcKey = npcKey};
    }

    bool IsSpecific() const { return relativeStep == DialogueCueRelativeStep::Specific; }
    bool IsSpecificNpc() const { return targetType == DialogueCueTargetType::SpecificNpc; }
    bool IsFocusCameraPoint() const { return targetType == DialogueCueTargetType::FocusCameraPoint; }
};

/// What one dialogue is about; it turns the cues' target references into scene objects.
class DialogueCueContext {
public:
    /// What the camera looks at and, if it is to take over a pose, whose.
    struct CameraTarget {
        SceneObject* target = nullptr;
        SceneObject* cameraPosition = nullptr;
    };

    /// Any of the objects may be null.
    DialogueCueContext(RuntimeQuest* quest, int baseStepIndex, SceneObject* playerTransform,
                       SceneObject* dialogueVfxPosition, Npc* hostNpc);

    SceneObject* Player() const { return playerTransform; }
    /// Null when there is no such target; a faulty reference also logs an error.
    SceneObject* Resolve(const DialogueCueTargetReference& reference, const DialogueEntry* currentEntry) const;
    CameraTarget ResolveFocusCameraPointWithCamera(const DialogueCueTargetReference& reference) const;

private:
    RuntimeQuestStep* ResolveStep(const DialogueCueTargetReference& reference) const;
    SceneObject* ResolveSpeaker(const DialogueCueTargetReference& reference, const DialogueEntry* entry) const;
    SceneObject* ResolveVfxPosition(const DialogueCueTargetReference& reference) const;

    Ref<RuntimeQuest> quest;
    int baseStepIndex;
    Ref<SceneObject> playerTransform;
    Ref<SceneObject> dialogueVfxPosition;
    Ref<Npc> hostNpc;
};

} // namespace Vardello::Quests
