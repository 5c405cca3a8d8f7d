/*
 * Walks from the object up to the root; the first group that is not interactable refuses.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (const auto* group = above->Find<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

} // namespace Engine
