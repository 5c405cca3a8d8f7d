#pragma once

#include "world/quests/dialogue/DialogueCueContext.h"

#include <memory>
#include <vector>

namespace Engine {
struct AnimationClip;
class Animator;
} // namespace Engine

namespace Vardello::Quests {

/// Something that happens in the world when a line is shown or left. What it cannot find it skips with a warning.
class DialogueCue {
public:
    virtual ~DialogueCue() = default;
    virtual void Play(const DialogueCueContext* context, const DialogueEntry& entry) = 0;
};

/// Plays effects, and may take a target out of the world. Its delays are in unscaled seconds.
class DialogueCueAction final : public DialogueCue {
public:
    struct VfxData {
        std::optional<DialogueCueTargetReference> targetReference;
        /// Used when there is no reference.
        DialogueCueTargetType legacyTargetType = DialogueCueTargetType::None;
        Template vfx;
        /// Negative leaves it to the particles.
        float lifetime = -1;
        float startDelay = 0;

        DialogueCueTargetReference Reference() const
        {
            return DialogueCueTargetReference::Either(targetReference, legacyTargetType);
        }
    };

    std::vector<VfxData> vfxByTarget;
    bool destroyTarget = false;
    /// Used when there is no destroyTargetReference.
    DialogueCueTargetType targetToDestroy = DialogueCueTargetType::Speaker;
    std::optional<DialogueCueTargetReference> destroyTargetReference;
    float destroyDelay = 0;

    void Play(const DialogueCueContext* context, const DialogueEntry& entry) override;
};

/// Has a character play a clip in place of its own animation.
class DialogueCueAnimation final : public DialogueCue {
public:
    std::optional<DialogueCueTargetReference> targetReference;
    /// Used when there is no reference.
    DialogueCueTargetType targetType = DialogueCueTargetType::Speaker;
    std::shared_ptr<const AnimationClip> clip;
    /// How long a looping clip plays; 0 is once through.
    float loopTimeout = 0;

    DialogueCueTargetReference Reference() const
    {
        return DialogueCueTargetReference::Either(targetReference, targetType);
    }
    void Play(const DialogueCueContext* context, const DialogueEntry& entry) override;
};

/// Hides the windows and shows a target until the player continues.
class DialogueCueFocusCamera final : public DialogueCue {
public:
    std::optional<DialogueCueTargetReference> targetReference;
    /// Used when there is no reference.
    DialogueCueTargetType targetType = DialogueCueTargetType::ActiveStepTargetLocator;
    /// The NPC of a SpecificNpc target that names none itself.
    std::string npcKey;
    /// Negative times mean the focus system's own.
    float transitionTimeIn = -1;
    float transitionTimeOut = -1;

    DialogueCueTargetReference Reference() const;
    void Play(const DialogueCueContext* context, const DialogueEntry& entry) override;
};

} // namespace Vardello::Quests
