/*
 * Makes a button's click close its window, searching upwards once, at creation, if none was
 * assigned.
 */
#include "foundation/ui/WindowCloseBtn.h"

#include "engine/ui/Button.h"

namespace Vardello::Utils {

void WindowCloseBtn::OnCreate()
{
    if (!targetWindow)
        targetWindow = Object().FindInParents<SimWindowBase>();
    Object().Get<Button>().OnClick.Subscribe(*this, [this] { targetWindow->Close(); });
}

} // namespace Vardello::Utils
