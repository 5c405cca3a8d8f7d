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
        DialogueCueTargetReference target;
        Template vfx;
        /// Negative leaves it to the particles.
        float lifetime = -1;
        float startDelay = 0;

        const DialogueCueTargetReference& Reference() const { return target; }
    };

    std::vector<VfxData> vfxByTarget;
    std::optional<DialogueCueTargetReference> targetToDestroy;
    float destroyDelay = 0;

    void Play(const DialogueCueContext* context, const DialogueEntry& entry) override;
};

/// Has a character play a clip in place of its own animation.
class DialogueCueAnimation final : public DialogueCue {
public:
    DialogueCueTargetReference target{.targetType = DialogueCueTargetType::Speaker};
    std::shared_ptr<const AnimationClip> clip;
    /// How long a looping clip plays; 0 is once through.
    float loopTimeout = 0;

    void Play(const DialogueCueContext* context, const DialogueEntry& entry) override;
};

/// Hides the windows and shows a target until the player continues.
class DialogueCueFocusCamera final : public DialogueCue {
public:
    DialogueCueTargetReference target;
    /// Negative times mean the focus system's own.
    float transitionTimeIn = -1;
    float transitionTimeOut = -1;

    void Play(const DialogueCueContext* context, const DialogueEntry& entry) override;
};

} // namespace Vardello::Quests
