/*
 * Looks for the backdrop only among the root's direct children; one nested deeper does not count.
 */
#include "foundation/ui/ScreenCover.h"

#include <algorithm>

namespace Vardello {

bool ScreenCover::LiesUnder(const SceneObject& windowRoot)
{
    return std::ranges::any_of(windowRoot.Children(),
                               [](const SceneObject* child) { return child->Find<ScreenCover>() != nullptr; });
}

} // namespace Vardello
