/*
 * Registers itself as a service and starts with the preview switched off; without a root, Activate
 * logs a warning while Deactivate quietly does nothing.
 */
#include "ui/hud/inventory/PlayerPreviewController.h"

namespace Vardello::UI {

void PlayerPreviewController::OnCreate()
{
    Service<PlayerPreviewController>::Set(this);
    Deactivate();
}

void PlayerPreviewController::Activate()
{
    if (previewRoot)
        previewRoot->SetActive(true);
    else
        Log::Warning("[PlayerPreviewController] Preview root is not assigned.");
}

void PlayerPreviewController::Deactivate()
{
    if (previewRoot)
        previewRoot->SetActive(false);
}

} // namespace Vardello::UI
