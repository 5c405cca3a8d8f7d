#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/ui/LabelSpreader.h"

namespace Vardello {

/// Who takes room on the screen's board of labels over the world, in this order in each frame. Each label takes the
/// nearest place that those before it left.
enum class LabelTurn {
    /// What must stay where it is, in sight: the HUD's buttons, the tracker, the signs that show where to go.
    Fixed,
    /// The health bars, the hero's first.
    Bars,
    /// What floats over the fight: the numbers, the toasts, the cards.
    Texts,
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

/// Claims the room of a rectangle on the screen as it was last laid out.
void ClaimScreenRoom(const RectTransform& rect, LabelSpreader& board);

/// Keeps a label that stands in a layout off what the board holds, by moving it the least from its place there.
class LabelNudge {
public:
    /// Moves the rectangle so that what it shows, last seen at that place on the screen, covers nothing placed
    /// before, and claims it.
    void GiveWay(RectTransform& label, Rect shown, LabelSpreader& board);
    /// Puts the rectangle back at its place in the layout.
    void Reset(RectTransform& label);

private:
    /// How far it stands from its place in the layout: in its parent's units, and on the screen when laid out.
    Vec2 nudge, screenNudge;
};

} // namespace Vardello
