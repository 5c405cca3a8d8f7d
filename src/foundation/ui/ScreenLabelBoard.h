#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/ui/LabelSpreader.h"

#include <functional>
#include <optional>

namespace Engine {
class Graphic;
}

namespace Vardello {

/// Who takes room on the screen's board of labels over the world, in this order in each frame. Each label takes the
/// nearest place that those before it left.
enum class LabelTurn {
    /// What must stay where it is, in sight: the HUD's buttons, the tracker, the signs that show where to go.
    Fixed,
    /// What comes up over the play for a moment, a reward's card: it keeps off the fixed, and all after it off it.
    Cards,
    /// The health bars, the hero's first.
    Bars,
    /// What floats over the fight: the numbers, the toasts, the cards.
    Texts,
    /// What marks a thing on the ground: the loot's labels, the camps' countdowns.
    Marks,
    /// The distances written beside the arrows.
    Distances,
};

/// The board's turn for those labels. The frame's layout step opens a new board, on the screen as the camera has just
/// left it and in screen units, and raises each turn in order with it, before the canvases are laid out.
Event<LabelSpreader&>& OnScreenLabelTurn(LabelTurn turn);
/// The turn of what claims its room first.
inline Event<LabelSpreader&>& OnScreenLabelBoardOpens()
{
    return OnScreenLabelTurn(LabelTurn::Fixed);
}

/// Whether the part shows something now: it is on, neither it nor what holds it is faded out, and a text says
/// something.
bool IsDrawn(const Graphic& part);
/// The part of the screen, as last laid out, on which the object and all below it draw, as far as their masks let
/// them show; empty when nothing shows.
std::optional<Rect> DrawnScreenRect(const SceneObject& object);
/// The same for the part alone.
std::optional<Rect> DrawnScreenRect(const Graphic& part);
/// How the parts below a mask are told: each where it shows in the mask's window, or all as the window itself.
enum class MaskedParts { Clipped, AsTheirWindow };
/// Called with what shows something and where it shows on the screen.
using DrawnPartVisit = std::function<void(const SceneObject& part, const Rect& shown)>;
/// Calls back with each part at or below the object that shows something, and where it shows on the screen.
void ForEachDrawnPart(const SceneObject& object, MaskedParts masked, const DrawnPartVisit& visit);

/// Claims the room of a rectangle on the screen as it was last laid out.
void ClaimScreenRoom(const RectTransform& rect, LabelSpreader& board);
/// Claims the room of what is drawn at or below the object as last laid out: each button with all that it shows, each
/// masked area whole, and each other part on its own. What covers an eighth of the screen or more is a shade over
/// the play, and claims nothing.
void ClaimDrawnRoom(const SceneObject& object, LabelSpreader& board);

/// Moves a label that its owner has just placed in its parent, by the least on the screen, so that what it shows, the
/// area given in its parent's units, covers nothing placed before, and claims it.
void PlaceOnBoard(RectTransform& label, Rect shown, LabelSpreader& board);
/// The same for a label anchored at a point of its parent, all of whose rectangle shows.
void PlaceOnBoard(RectTransform& label, LabelSpreader& board);
/// The same, with what it shows given on the screen as the board's layout left it.
void PlaceOnBoardAt(RectTransform& label, Rect shownOnScreen, LabelSpreader& board);
/// The same for all that is drawn at or below the object, which the label carries; nothing when none is.
void PlaceDrawnOnBoard(RectTransform& label, const SceneObject& drawn, LabelSpreader& board);
/// The same for a label that would rather not show than cover what was placed before: where no place is free it
/// stays where it stood, claims nothing, and the answer is false.
bool TryPlaceDrawnOnBoard(RectTransform& label, const SceneObject& drawn, LabelSpreader& board);

/// Keeps a label that stands in a layout off what the board holds, by moving it the least from its place there.
class LabelNudge {
public:
    /// Moves the rectangle so that what it shows, last seen at that place on the screen, covers nothing placed
    /// before, and claims it.
    void GiveWay(RectTransform& label, Rect shown, LabelSpreader& board);
    /// The same for a label that would rather not show than cover what was placed before: where no place is free it
    /// stays where it stood, claims nothing, and the answer is false.
    bool TryGiveWay(RectTransform& label, Rect shown, LabelSpreader& board);
    /// Puts the rectangle back at its place in the layout.
    void Reset(RectTransform& label);

private:
    bool Move(RectTransform& label, Rect shown,
              const std::function<std::optional<Vec2>(Vec2 center, Vec2 halfSize)>& place);

    /// How far it stands from its place in the layout, in its parent's units.
    Vec2 nudge;
};

} // namespace Vardello
