/*
 * Creates outline effects and registers as the shared service those built with
 * registerAsSingleton.
 */
#include "world/interaction/SelectionOutlineEffect.h"

#include "engine/render/Camera.h"

namespace Vardello::Interaction {

SelectionOutlineEffect& SelectionOutlineEffect::AddNonSingleton(Camera& camera)
{
    // Passing false keeps Instance from switching to this effect.
    return camera.Object().Add<SelectionOutlineEffect>(false);
}

void SelectionOutlineEffect::OnCreate()
{
    if (registerAsSingleton)
        Service<SelectionOutlineEffect>::Set(this);
}

} // namespace Vardello::Interaction
