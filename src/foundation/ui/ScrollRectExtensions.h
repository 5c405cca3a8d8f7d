#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Prelude.h"

/// Glides any scroll view to a normalised position, which is clamped to [0, 1]. The view owns the tween.
namespace Vardello::Utils::UI::ScrollRectExtensions {

Tween ScrollToHorizontal(ScrollView& view, float normalizedPosition, float duration);
Tween ScrollToVertical(ScrollView& view, float normalizedPosition, float duration);

} // namespace Vardello::Utils::UI::ScrollRectExtensions

namespace Vardello {
namespace ScrollRectExtensions = Utils::UI::ScrollRectExtensions;
}
