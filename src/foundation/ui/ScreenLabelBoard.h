#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/ui/LabelSpreader.h"

namespace Vardello {

/// The screen's room for labels over the world, in screen units, shared by all of them for one frame. As a frame's
/// board opens, what must stay in sight (the HUD's buttons, the signs that show where to go) claims its room; each
/// label then takes the nearest place that those before it left. Labels place themselves after the camera has moved.
LabelSpreader& ScreenLabelBoard();
/// Raised as a frame's board opens, before any label has its place on it.
Event<LabelSpreader&>& OnScreenLabelBoardOpens();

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
