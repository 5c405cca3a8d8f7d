/*
 * Switches one renderer in and out of the outline effect that interactables share. Effect finds
 * that effect or creates it on the main camera; SetOutlined acts on changes of state alone.
 */
#include "world/interaction/InteractableOutline.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "world/interaction/SelectionOutlineEffect.h"

namespace Vardello::Interaction {

SelectionOutlineEffect* InteractableOutline::Effect()
{
    if (SelectionOutlineEffect* shared = SelectionOutlineEffect::Instance())
        return shared;
    Camera* camera = Camera::Main();
    return camera ? &camera->Object().Add<SelectionOutlineEffect>() : nullptr;
}

void InteractableOutline::SetOutlined(bool outlined)
{
    if (std::exchange(isOutlined, outlined) == outlined || !targetRenderer)
        return;
    // Turning off looks the effect up without creating one.
    SelectionOutlineEffect* effect = outlined ? Effect() : SelectionOutlineEffect::Instance();
    if (!effect)
        return;
    if (outlined)
        effect->AddRenderer(*targetRenderer);
    else
        effect->RemoveRenderer(*targetRenderer);
}

void InteractableOutline::OnDestroy()
{
    // Takes the renderer out of the shared effect before this component goes.
    SetOutlined(false);
}

} // namespace Vardello::Interaction
