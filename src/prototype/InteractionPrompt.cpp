/*
 * Completes a prompt as it is created: a button or label set beforehand is kept, and the missing
 * parts are added.
 */
#include "prototype/InteractionPrompt.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vardello::Prototype {

void InteractionPrompt::OnCreate()
{
    rect = Object().GetOrAdd<RectTransform>();
    if (!button)
        button = Object().GetOrAdd<Button>();
    if (!label) {
        RectTransform& labelRect = RectTransform::Create("Label", Object());
        labelRect.Stretch();
        Text& text = labelRect.Object().Add<Text>("", TextFormat{.size = 18, .alignment = Align::MiddleCenter});
        // Clicks pass through the label to the button's object beneath it.
        text.raycastTarget = false;
        label = text;
    }
    Object().GetOrAdd<Image>().SetColor(Colors::Black.WithAlpha(0.5f));
}

} // namespace Vardello::Prototype
