#pragma once

#include "engine/ui/RectTransform.h"

#include <vector>

namespace Content::Scripts::UI::Helpers::New::LabelPlacement {

/// Brings a label whose point lies on the screen wholly onto its safe part, a little in from the edges; a label whose
/// point is off the screen goes with it.
void KeepOnScreen(Engine::RectTransform& label, const Engine::RectTransform& screen);

/// Raises a label until it no longer covers another, as a talk bubble over a bystander's health bar. Nothing while
/// the other is hidden.
void RiseAbove(Engine::RectTransform& label, const Engine::RectTransform& screen, const Engine::RectTransform& other);

/// Moves a label off every panel that it comes close to, measured on the screen canvas: sideways towards the middle
/// of the screen (a panel on the right half pushes it to the panel's left, one on the left half to its right), or,
/// when there it would leave the screen or meet another panel, up or down away from the panel's edge of the screen.
/// Inactive panels are passed over.
void StepAside(Engine::RectTransform& label, const Engine::RectTransform& screen,
               const std::vector<Engine::Ref<Engine::RectTransform>>& panels);

/// Moves a label off a figure that it covers, the span of the screen from a fighter's feet up to the top of the label
/// over his head: just above the figure or just below it, whichever is nearer among the places that lie on the screen,
/// sideways if need be, clear of the panels. Nothing when no such place is free.
void KeepOffFigure(Engine::RectTransform& label, const Engine::RectTransform& screen, const Engine::Rect& figure,
                   const std::vector<Engine::Ref<Engine::RectTransform>>& panels);

/// The vertical shifts that stack boxes of the screen canvas, in order: each goes the shorter way up or down until it
/// covers none of the boxes before it nor any of the fixed ones, so that the labels of a crowd stack instead of hiding
/// each other and leave the fixed boxes in sight. A box that lies within the safe part of the screen, a little in from
/// its edges, stays there while some free place there is not much farther than the nearest. The first keeps its place
/// unless it covers a fixed box.
std::vector<float> StackShifts(const std::vector<Engine::Rect>& boxes, const Engine::RectTransform& screen,
                               const std::vector<Engine::Rect>& fixed = {});

/// Moves each label by its shift of StackShifts over the labels' boxes. The caller passes shown labels.
void KeepApart(const std::vector<Engine::RectTransform*>& labels, const Engine::RectTransform& screen);

} // namespace Content::Scripts::UI::Helpers::New::LabelPlacement
