/*
 * Closes a window when its button is clicked: the one already set, or else one found among the
 * parents at creation.
 */
#include "legacy/ui/WindowCloseBtn.h"

#include "engine/ui/Button.h"

namespace Content::Scripts::UI::Helpers::New {

void WindowCloseBtn::OnClick()
{
    if (targetWindow)
        targetWindow->Close();
}

void WindowCloseBtn::OnCreate()
{
    if (!targetWindow)
        targetWindow = Object().FindInParents<AWindow>();
    // The subscription ends with this component.
    Object().Get<Engine::Button>().OnClick.Subscribe(*this, &WindowCloseBtn::OnClick);
}

} // namespace Content::Scripts::UI::Helpers::New
