#include "foundation/ui/ScreenLabelBoard.h"

#include "engine/core/Frame.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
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
        // What claims its room, and what gives way, is measured as this frame has moved and changed it.
        Layout::Flush();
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

namespace {

bool IsFadedOut(const SceneObject& object)
{
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (const auto* group = at->Find<CanvasGroup>(); group && group->Alpha() < 0.3f)
            return true;
    return false;
}

/// The room that the part takes: its mask's, its button's with all that the button shows, or its own; none when it
/// is not drawn or covers much of the screen.
std::optional<Rect> RoomOf(const Graphic& part)
{
    if (part.Alpha() < 0.3f || IsFadedOut(part.Object()))
        return std::nullopt;
    for (const SceneObject* at = part.Object().Parent(); at; at = at->Parent())
        if (at->Find<Mask>() || at->Find<Button>())
            return std::nullopt;
    const Rect rect = part.Rt().ScreenRect();
    const Vec2 screen(Screen::Size());
    if (rect.width * rect.height >= screen.x * screen.y / 8)
        return std::nullopt;
    return rect;
}

Rect Union(Rect one, Rect other)
{
    return Rect::FromMinMax(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

} // namespace

void ClaimDrawnRoom(const SceneObject& object, LabelSpreader& board)
{
    const auto claim = [&board](Rect rect) { board.Claim(rect.Center(), rect.Size() / 2.f); };
    for (const Mask* mask : object.FindAllInChildren<Mask>())
        if (!IsFadedOut(mask->Object()))
            claim(mask->Rt().ScreenRect());
    for (const Button* button : object.FindAllInChildren<Button>()) {
        if (IsFadedOut(button->Object()))
            continue;
        Rect room = button->Rt().ScreenRect();
        for (const Graphic* part : button->Object().FindAllInChildren<Graphic>())
            if (part->Alpha() >= 0.3f && !IsFadedOut(part->Object()))
                room = Union(room, part->Rt().ScreenRect());
        claim(room);
    }
    for (const Graphic* part : object.FindAllInChildren<Graphic>())
        if (const std::optional<Rect> room = RoomOf(*part))
            claim(*room);
}

void PlaceOnBoard(RectTransform& label, Rect shown, LabelSpreader& board)
{
    if (const RectTransform* parent = label.Parent())
        PlaceOnBoardAt(label, Rect::FromMinMax(parent->LocalToScreen(shown.Min()), parent->LocalToScreen(shown.Max())),
                       board);
}

void PlaceOnBoardAt(RectTransform& label, Rect shownOnScreen, LabelSpreader& board)
{
    const RectTransform* parent = label.Parent();
    if (!parent)
        return;
    const Vec2 center = shownOnScreen.Center();
    const Vec2 shift = board.Place(center, glm::abs(shownOnScreen.Size()) / 2.f);
    label.SetAnchoredPosition(label.AnchoredPosition() + parent->ScreenToLocal(center + shift) -
                              parent->ScreenToLocal(center));
}

void PlaceOnBoard(RectTransform& label, LabelSpreader& board)
{
    const Vec2 least = label.AnchoredPosition() - label.Pivot() * label.Size();
    PlaceOnBoard(label, {least.x, least.y, label.Size().x, label.Size().y}, board);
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
