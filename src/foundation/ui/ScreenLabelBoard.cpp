#include "foundation/ui/ScreenLabelBoard.h"

#include "engine/core/Frame.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace Vardello {

namespace {

constexpr int TurnCount = static_cast<int>(LabelTurn::Distances) + 1;

/// Made when the first label takes its turn; it ends with the runtime.
class Board {
public:
    Board()
    {
        AddFrameSystem(FramePhase::Labels, [this] { Open(); });
    }

    Event<LabelSpreader&>& Turn(LabelTurn turn) { return turns.at(static_cast<int>(turn)); }

private:
    void Open()
    {
        spreader.Clear(Screen::SafeArea());
        for (Event<LabelSpreader&>& turn : turns)
            turn.Raise(spreader);
    }

    LabelSpreader spreader;
    std::array<Event<LabelSpreader&>, TurnCount> turns;
};

} // namespace

Event<LabelSpreader&>& OnScreenLabelTurn(LabelTurn turn)
{
    return Global<Board>().Turn(turn);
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
