#include "foundation/ui/ScreenLabelBoard.h"

#include "engine/core/Frame.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>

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
    board.Claim(rect.ScreenRect());
}

namespace {

bool IsFadedOut(const SceneObject& object)
{
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (const auto* group = at->Find<CanvasGroup>(); group && group->Alpha() < 0.3f)
            return true;
    return false;
}

Rect Union(Rect one, Rect other)
{
    return Rect::FromMinMax(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

/// The part of the rectangle that the masks over the object let show; empty when none does.
Rect Unmasked(const SceneObject& object, Rect rect)
{
    for (const SceneObject* at = object.Parent(); at; at = at->Parent())
        if (at->Find<Mask>()) {
            const Rect window = at->Get<RectTransform>().ScreenRect();
            const Vec2 least = glm::max(rect.Min(), window.Min());
            rect = Rect::FromMinMax(least, glm::max(least, glm::min(rect.Max(), window.Max())));
        }
    return rect;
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

} // namespace

bool IsDrawn(const Graphic& part)
{
    if (!part.IsActiveAndEnabled() || part.Alpha() < 0.3f || IsFadedOut(part.Object()))
        return false;
    const auto* text = dynamic_cast<const Text*>(&part);
    return !text || !text->GetText().empty();
}

std::optional<Rect> DrawnScreenRect(const Graphic& part)
{
    if (!IsDrawn(part))
        return std::nullopt;
    const Rect rect = Unmasked(part.Object(), part.Rt().ScreenRect());
    return rect.width > 0 && rect.height > 0 ? std::optional(rect) : std::nullopt;
}

std::optional<Rect> DrawnScreenRect(const SceneObject& object)
{
    std::optional<Rect> drawn;
    for (const Graphic* part : object.FindAllInChildren<Graphic>())
        if (const std::optional<Rect> rect = DrawnScreenRect(*part))
            drawn = drawn ? Union(*drawn, *rect) : *rect;
    return drawn;
}

void ClaimDrawnRoom(const SceneObject& object, LabelSpreader& board)
{
    const auto claim = [&board](const Rect& rect) { board.Claim(rect); };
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

void PlaceDrawnOnBoard(RectTransform& label, const SceneObject& drawn, LabelSpreader& board)
{
    if (const std::optional<Rect> shown = DrawnScreenRect(drawn))
        PlaceOnBoardAt(label, *shown, board);
}

void PlaceOnBoard(RectTransform& label, LabelSpreader& board)
{
    const Vec2 least = label.AnchoredPosition() - label.Pivot() * label.Size();
    PlaceOnBoard(label, {least.x, least.y, label.Size().x, label.Size().y}, board);
}

void LabelNudge::GiveWay(RectTransform& label, Rect shown, LabelSpreader& board)
{
    Move(label, shown, [&board](Vec2 center, Vec2 halfSize) { return board.Place(center, halfSize); });
}

bool LabelNudge::TryGiveWay(RectTransform& label, Rect shown, LabelSpreader& board)
{
    return Move(label, shown, [&board](Vec2 center, Vec2 halfSize) { return board.TryPlace(center, halfSize); });
}

bool LabelNudge::Move(RectTransform& label, Rect shown,
                      const std::function<std::optional<Vec2>(Vec2 center, Vec2 halfSize)>& place)
{
    const RectTransform* parent = label.Parent();
    if (!parent) {
        Reset(label);
        return true;
    }
    // The rectangle is the one of the last layout, which had the old nudge: its place at home is found as the parent
    // maps it now, which for a canvas in the world changes as it turns.
    const Vec2 home = label.AnchoredPosition() - nudge;
    const Vec2 center = parent->LocalToScreen(parent->ScreenToLocal(shown.Center()) - nudge);
    const std::optional<Vec2> shift = place(center, shown.Size() / 2.f);
    if (!shift)
        return false;
    nudge = parent->ScreenToLocal(center + *shift) - parent->ScreenToLocal(center);
    label.SetAnchoredPosition(home + nudge);
    return true;
}

void LabelNudge::Reset(RectTransform& label)
{
    label.SetAnchoredPosition(label.AnchoredPosition() - nudge);
    nudge = {};
}

} // namespace Vardello
