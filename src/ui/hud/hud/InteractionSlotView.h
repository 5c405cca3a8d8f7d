#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/BaseView.h"
#include "foundation/util/InteractionData.h"

namespace Vardello::UI::Interaction {

class TrainingButtonTutorialHint;

/// The context button for whatever the player stands next to.
class InteractionSlotView final : public BaseView {
public:
    /// How often the training screen has been opened; until then an offer of training pulses.
    static constexpr const char* TutorialSeenKey = "SlotTrainer.Tutorial.OpenCount.v1";

    Ref<RawImage> icon;
    Ref<Button> button;

    /// Replaces what it was bound to. The icon is the one registered under the type's name, unless a key is given.
    void Bind(Vardello::Interaction::InteractionType type, std::function<void()> onInteract,
              const std::string& iconKey = {});
    void Unbind();

private:
    void DismissTutorial();

    Ref<TrainingButtonTutorialHint> tutorialHint;
};

} // namespace Vardello::UI::Interaction
