#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Testing {

/// What a window's layout must keep to, beyond lying within the safe area.
struct FitRules {
    /// The room kept from the safe area's edges, in the units of the element's canvas.
    float margin = 0;
    /// Names of elements, such as a glow, that are meant to run past the edges.
    std::vector<std::string> mayBleed;
};

/// What a player would find wrong with the shown part of a window on the present screen, one line a fault: a drawn
/// element that comes nearer the edges of the safe area than the margin (a list's rows only where its mask lets them
/// show), two buttons on top of each other, a text wider or taller than its rectangle. Empty when everything fits.
std::vector<std::string> LayoutFaults(const Engine::SceneObject& window, const FitRules& rules = {});

} // namespace Testing
