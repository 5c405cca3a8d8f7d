/*
 * Ties one button to the current offer: its icon, its action and, for training that has not been
 * opened yet, a pulsing hint. Bind clears the previous offer first, and a click ends the hint
 * before it runs the action.
 */
#include "ui/hud/hud/InteractionSlotView.h"

#include "engine/platform/Preferences.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/IconUtils.h"
#include "ui/hud/hints/TrainingButtonTutorialHint.h"

namespace Vardello::UI::Interaction {

using Vardello::Interaction::InteractionType;

void InteractionSlotView::Bind(InteractionType type, std::function<void()> onInteract, const std::string& iconKey)
{
    Unbind();
    RawImageExtensions::ApplyIconByKey(*icon, iconKey.empty() ? EnumNames<InteractionType>::GetName(type) : iconKey);
    button->OnClick.Subscribe(*this, [this, action = std::move(onInteract)] {
        DismissTutorial();
        if (action)
            action();
    });

    // The count is only read here, so pressing the button does not by itself stop the hint from
    // returning at the next Bind.
    if (type == InteractionType::TrainingStationInteraction && Preferences::GetInt(TutorialSeenKey) <= 0) {
        // The hint gets a child object of its own because its Dismiss destroys the object it sits
        // on, which must not be this view.
        SceneObject& holder = RectTransform::Create("TrainingButtonTutorialHint", Object()).Object();
        tutorialHint = holder.Add<TrainingButtonTutorialHint>();
        tutorialHint->Setup(button->Rt());
    }
}

void InteractionSlotView::Unbind()
{
    // This drops every click handler on the button, whoever added it.
    button->OnClick.Clear();
    DismissTutorial();
}

void InteractionSlotView::DismissTutorial()
{
    if (TrainingButtonTutorialHint* hint = std::exchange(tutorialHint, nullptr))
        hint->Dismiss();
}

} // namespace Vardello::UI::Interaction
