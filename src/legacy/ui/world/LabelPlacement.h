#pragma once

#include "engine/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace Content::Scripts::UI::Helpers::New::LabelPlacement {

/// How far, in units of the screen canvas, StackShifts moves a label across or up or down to keep it clear of the
/// others: past that it overlaps them rather than leave the thing it stands over.
inline constexpr float MostStackShift = 200;
/// How far it moves a label with a mark, such as a quest's marker over a bar, where nearer than MostStackShift the
/// label would hide a mark or its own would be hidden: that the marks show outweighs the label's nearness.
inline constexpr float MostMarkedShift = 2 * MostStackShift;

/// Brings a label whose point lies on the screen wholly onto its safe part, a little in from the edges; a label whose
/// point is off the screen goes with it.
void KeepOnScreen(Engine::RectTransform& label, const Engine::RectTransform& screen);

/// Raises a label until it no longer covers another, as a talk bubble over a bystander's health bar. Nothing while
/// the other is hidden.
void RiseAbove(Engine::RectTransform& label, const Engine::RectTransform& screen, const Engine::RectTransform& other);

/// Moves a label off every panel that it comes close to, measured on the screen canvas: sideways towards the middle
/// of the screen (a panel on the right half pushes it to the panel's left, one on the left half to its right), or,
/// when there it would leave the screen or meet another panel, up or down away from the panel's edge of the screen.
/// Where that still leaves a shown label on a panel or partly off the safe part of the screen, it goes instead the
/// shortest way to where it lies wholly on that part and clear of every panel, if there is such a place. Inactive
/// panels are passed over; without a shown panel the label stays.
void StepAside(Engine::RectTransform& label, const Engine::RectTransform& screen,
               const std::vector<Engine::Ref<Engine::RectTransform>>& panels);

/// Moves a label off a figure that it covers, the span of the screen from a fighter's feet up to the top of the label
/// over his head: just above the figure or just below it, whichever is nearer among the places that lie on the screen,
/// sideways if need be, clear of the panels. Nothing when no such place is free.
void KeepOffFigure(Engine::RectTransform& label, const Engine::RectTransform& screen, const Engine::Rect& figure,
                   const std::vector<Engine::Ref<Engine::RectTransform>>& panels);

/// Whether a shown label lies wholly on the safe part of the screen, clear of the shown panels with the room kept from
/// them and of the other rectangles of the screen canvas: where the functions above would leave it.
bool StandsClear(const Engine::RectTransform& label, const Engine::RectTransform& screen,
                 const std::vector<Engine::Ref<Engine::RectTransform>>& panels,
                 const std::vector<Engine::Rect>& others);

/// The shortest shift that takes a box of the screen canvas that shows, such as a quest's mark, off the walls and
/// wholly onto the safe part of the screen; none for a box that is clear already, lies off the screen or finds no
/// such place.
Engine::Vec2 ShiftOffWalls(const Engine::Rect& box, const Engine::RectTransform& screen,
                           const std::vector<Engine::Rect>& walls);

/// The shown panels' own rectangles on the screen canvas, each grown by the room that labels keep from a panel; the
/// walls of StackShifts.
std::vector<Engine::Rect> PanelRooms(const std::vector<Engine::Ref<Engine::RectTransform>>& panels,
                                     const Engine::RectTransform& screen);

/// The shifts that stack boxes of the screen canvas, in order, so that the labels of a crowd stack instead of hiding
/// each other, leave the fixed boxes and the marks in sight and never lie under a wall. Each box first goes the
/// shorter way straight up or down off the walls about it, however far; from there it goes no farther than
/// MostStackShift to cover none of the boxes before it nor any of the fixed ones: the shorter way up or down, or if
/// there is no such place, sideways as well. Where that is not possible it lies over them, hiding as little as it can
/// of their marks, then of them. A box that lies within the safe part of the screen, a little in from its edges, stays
/// there when it can. The first keeps its place unless it covers a wall or a fixed box. marks[i], when there is one,
/// is the part of box i, such as a marker over a bar, that the boxes after it leave in sight before all else but the
/// walls; the fixed boxes are marks too. A reach, across and up or down, bounds the shift off the stack in place of
/// MostStackShift, and twice the reach in place of MostMarkedShift, for labels that must stay by their points however
/// crowded.
std::vector<Engine::Vec2> StackShifts(const std::vector<Engine::Rect>& boxes, const Engine::RectTransform& screen,
                                      const std::vector<Engine::Rect>& fixed = {},
                                      const std::vector<Engine::Rect>& walls = {},
                                      const std::vector<std::optional<Engine::Rect>>& marks = {},
                                      std::optional<Engine::Vec2> reach = std::nullopt);

/// Where StackGivingWay puts a box: its shift, and whether it shows there.
struct StackPlace {
    Engine::Vec2 shift;
    bool shows = true;
};

/// What a box of StackGivingWay stands by: its label without the mark, and the point of the screen canvas over which
/// the label belongs, such as a unit's head.
struct Anchor {
    Engine::Rect label;
    Engine::Vec2 point;
};

/// StackShifts for labels that must stay by their points and never lie on each other, such as the bars over a crowd's
/// heads: a box after the first that would lie on a box before it that shows, or on a fixed one, or whose label,
/// moved with it, would stand farther than `farthest` from its point (anchors[i]), gives way instead, and takes no
/// room from the boxes after it.
std::vector<StackPlace> StackGivingWay(const std::vector<Engine::Rect>& boxes, const std::vector<Anchor>& anchors,
                                       const Engine::RectTransform& screen, const std::vector<Engine::Rect>& fixed,
                                       const std::vector<Engine::Rect>& walls,
                                       const std::vector<std::optional<Engine::Rect>>& marks, Engine::Vec2 reach,
                                       float farthest);

/// Moves each label by its shift of StackShifts over the labels' boxes. The caller passes shown labels.
void KeepApart(const std::vector<Engine::RectTransform*>& labels, const Engine::RectTransform& screen);

} // namespace Content::Scripts::UI::Helpers::New::LabelPlacement
