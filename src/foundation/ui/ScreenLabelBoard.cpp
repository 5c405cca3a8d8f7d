#include "foundation/ui/ScreenLabelBoard.h"

#include "engine/ui/RectTransform.h"

namespace Vardello {

namespace {

struct Board {
    std::int64_t frame = -1;
    LabelSpreader spreader;
    Event<LabelSpreader&> opens;
};

} // namespace

Event<LabelSpreader&>& OnScreenLabelBoardOpens()
{
    return Global<Board>().opens;
}

LabelSpreader& ScreenLabelBoard()
{
    Board& board = Global<Board>();
    if (board.frame != Time::FrameCount()) {
        board.frame = Time::FrameCount();
        board.spreader.Clear();
        board.opens.Raise(board.spreader);
    }
    return board.spreader;
}

void ClaimScreenRoom(const RectTransform& rect, LabelSpreader& board)
{
    const Rect shown = rect.ScreenRect();
    board.Claim(shown.Center(), shown.Size() / 2.f);
}

void LabelNudge::GiveWay(RectTransform& label, Rect shown, LabelSpreader& board)
{
    const Vec2 home = label.AnchoredPosition() - nudge;
    const RectTransform* parent = label.Parent();
    if (!parent) {
        Reset(label);
        return;
    }
    // The rectangle is the one of the last layout, which had the old nudge.
    const Vec2 center = shown.Center() - screenNudge;
    screenNudge = board.Place(center, shown.Size() / 2.f);
    nudge = parent->ScreenToLocal(center + screenNudge) - parent->ScreenToLocal(center);
    label.SetAnchoredPosition(home + nudge);
}

void LabelNudge::Reset(RectTransform& label)
{
    label.SetAnchoredPosition(label.AnchoredPosition() - nudge);
    nudge = screenNudge = {};
}

} // namespace Vardello
