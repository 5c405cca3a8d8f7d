#pragma once

#include "engine/ui/RectTransform.h"

#include <vector>

namespace Content::Scripts::UI::Helpers::New::LabelPlacement {

/// Moves a label sideways off every panel that it comes close to, measured on the screen canvas: a panel on the right
/// half of the screen pushes it to the panel's left, one on the left half to its right. Inactive panels are passed
/// over.
void StepAside(Engine::RectTransform& label, const Engine::RectTransform& screen,
               const std::vector<Engine::Ref<Engine::RectTransform>>& panels);

} // namespace Content::Scripts::UI::Helpers::New::LabelPlacement
