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

/// On, opaque enough, and for a text, saying something; whatever holds it.
bool ShowsSomething(const Graphic& part)
{
    const auto* text = dynamic_cast<const Text*>(&part);
    return part.IsActiveAndEnabled() && part.Alpha() >= 0.3f && (!text || !text->GetText().empty());
}

/// The part of the rectangle inside the masks' window, if there is one; it may be empty.
Rect Within(Rect rect, const std::optional<Rect>& window)
{
    if (!window)
        return rect;
    const Vec2 least = glm::max(rect.Min(), window->Min());
    return Rect::FromMinMax(least, glm::max(least, glm::min(rect.Max(), window->Max())));
}

/// The window that the masks above the object leave, if any; none at all when a group above fades it out.
std::optional<std::optional<Rect>> ShownAbove(const SceneObject& object)
{
    std::optional<Rect> window;
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) {
        if (const auto* group = at->Find<CanvasGroup>(); group && group->Alpha() < 0.3f)
            return std::nullopt;
        if (at->Find<Mask>())
            window = Within(at->Get<RectTransform>().ScreenRect(), window);
    }
    return window;
}

} // namespace

bool IsDrawn(const Graphic& part)
{
    return ShowsSomething(part) && !IsFadedOut(part.Object());
}

std::optional<Rect> DrawnScreenRect(const Graphic& part)
{
    const std::optional<std::optional<Rect>> window = IsDrawn(part) ? ShownAbove(part.Object()) : std::nullopt;
    if (!window)
        return std::nullopt;
    const Rect rect = Within(part.Rt().ScreenRect(), *window);
    return rect.width > 0 && rect.height > 0 ? std::optional(rect) : std::nullopt;
}

namespace {

bool IsShownGroup(const SceneObject& object)
{
    const auto* group = object.Find<CanvasGroup>();
    return !group || group->Alpha() >= 0.3f;
}

// From the top down, so that each object's groups and masks are read once.
void VisitDrawn(const SceneObject& object, std::optional<Rect> window, MaskedParts masked, const DrawnPartVisit& visit)
{
    if (!object.IsActiveSelf() || !IsShownGroup(object))
        return;
    const Mask* mask = object.Find<Mask>();
    if (mask && masked == MaskedParts::AsTheirWindow) {
        if (const Rect rect = Within(mask->Rt().ScreenRect(), window); rect.width > 0 && rect.height > 0)
            visit(object, rect);
        return;
    }
    if (const Graphic* part = object.Find<Graphic>(); part && ShowsSomething(*part))
        if (const Rect rect = Within(part->Rt().ScreenRect(), window); rect.width > 0 && rect.height > 0)
            visit(object, rect);
    if (mask)
        window = Within(mask->Rt().ScreenRect(), window);
    for (const SceneObject* child : object.Children())
        VisitDrawn(*child, window, masked, visit);
}

/// Claims from the top down each masked area whole, each button with all that it shows, and each other part on its
/// own; none that covers an eighth of the screen or more, which is a shade over the play.
void ClaimRooms(const SceneObject& object, LabelSpreader& board, float shadeArea)
{
    if (!object.IsActiveSelf() || !IsShownGroup(object))
        return;
    if (const Mask* mask = object.Find<Mask>()) {
        board.Claim(mask->Rt().ScreenRect());
        return;
    }
    if (const Button* button = object.Find<Button>()) {
        Rect room = button->Rt().ScreenRect();
        VisitDrawn(object, std::nullopt, MaskedParts::Clipped,
                   [&room](const SceneObject&, const Rect& rect) { room = Union(room, rect); });
        board.Claim(room);
        return;
    }
    if (const Graphic* part = object.Find<Graphic>(); part && part->Alpha() >= 0.3f)
        if (const Rect rect = part->Rt().ScreenRect(); rect.width * rect.height < shadeArea)
            board.Claim(rect);
    for (const SceneObject* child : object.Children())
        ClaimRooms(*child, board, shadeArea);
}

} // namespace

void ForEachDrawnPart(const SceneObject& object, MaskedParts masked, const DrawnPartVisit& visit)
{
    if (!object.IsActiveInHierarchy())
        return;
    if (const std::optional<std::optional<Rect>> window = ShownAbove(object))
        VisitDrawn(object, *window, masked, visit);
}

std::optional<Rect> DrawnScreenRect(const SceneObject& object)
{
    std::optional<Rect> drawn;
    ForEachDrawnPart(object, MaskedParts::Clipped,
                     [&drawn](const SceneObject&, const Rect& rect) { drawn = drawn ? Union(*drawn, rect) : rect; });
    return drawn;
}

void ClaimDrawnRoom(const SceneObject& object, LabelSpreader& board)
{
    const Vec2 screen(Screen::Size());
    if (object.IsActiveInHierarchy() && !IsFadedOut(object))
        ClaimRooms(object, board, screen.x * screen.y / 8);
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

bool TryPlaceDrawnOnBoard(RectTransform& label, const SceneObject& drawn, LabelSpreader& board)
{
    const RectTransform* parent = label.Parent();
    const std::optional<Rect> shown = DrawnScreenRect(drawn);
    if (!parent || !shown)
        return true;
    const Vec2 center = shown->Center();
    const std::optional<Vec2> shift = board.TryPlace(center, glm::abs(shown->Size()) / 2.f);
    if (!shift)
        return false;
    label.SetAnchoredPosition(label.AnchoredPosition() + parent->ScreenToLocal(center + *shift) -
                              parent->ScreenToLocal(center));
    return true;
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
