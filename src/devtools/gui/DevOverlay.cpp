/*
 * Ties drawing to the GUI event while the component is enabled, and asks IsShown afresh at each
 * pass.
 */
#include "devtools/gui/DevOverlay.h"

#include "engine/ui/DevGui.h"

namespace Vardello {

void DevOverlay::OnEnable()
{
    DevGui::OnGui().Subscribe(WhileEnabled(), [this] {
        if (IsShown())
            Draw();
    });
}

} // namespace Vardello
