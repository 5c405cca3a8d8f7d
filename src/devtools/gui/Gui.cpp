/*
 * Builds panels, rows and free drawing on Dear ImGui. Buttons and sliders place an invisible ImGui
 * item for input, read back its rectangle with LastItem, and paint themselves with Fill and Tag on
 * the list that Surface picks. Rows advance ImGui's cursor, while free drawing leaves it alone and
 * adds no item, so the last item can still be queried after painting. Drag scrolling keeps its
 * state in the ImGui window's own storage, so nothing is held here between frames.
 */
#include "devtools/gui/Gui.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/DevGui.h"

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

namespace Vardello::Gui {

namespace {

constexpr Vec2 ItemSpacing{6, 4};
/// Lines of text stand closer together than widgets do.
constexpr float LineOverlap = 2;
constexpr float Rounding = 5;
/// How far a finger travels before its press becomes a scroll.
constexpr float DragThreshold = 10;

ImVec2 ToGui(Vec2 value)
{
    return {value.x, value.y};
}

Vec2 ToVec(ImVec2 value)
{
    return {value.x, value.y};
}

ImDrawList& Surface()
{
    // Outside every Begin and End, ImGui's current window is its fallback one. The Read variant is
    // used because the ordinary getter marks that window as used, which would make it appear.
    const bool insidePanel = !ImGui::GetCurrentWindowRead()->IsFallbackWindow;
    return *(insidePanel ? ImGui::GetWindowDrawList() : ImGui::GetBackgroundDrawList());
}

Rect LastItem()
{
    return Rect::FromMinMax(ToVec(ImGui::GetItemRectMin()), ToVec(ImGui::GetItemRectMax()));
}

/// An undrawn item that can be pressed, known by its place in the panel's content. True when it has been clicked.
bool Touchable(float width, float height)
{
    const ImVec2 place = ImGui::GetCursorPos();
    // The position includes the scroll offset, so scrolling keeps the id, while a widget that the
    // layout moves during a press loses that press. Two touchable items at the same place in a
    // window would share an id.
    const std::string id = fmt::format("{},{}", RoundToInt(place.x), RoundToInt(place.y));
    // ImGui refuses an item of zero size, hence the minimum width of 1 when the row is full.
    return ImGui::InvisibleButton(id.c_str(),
                                  {width > 0 ? width : std::max(ImGui::GetContentRegionAvail().x, 1.f), height});
}

/// Lets a finger drag the current window's content. The widget that it came down on then does not react.
void ScrollByDragging()
{
    const ImGuiWindow& window = *ImGui::GetCurrentWindowRead();
    const ImGuiID mayScroll = ImGui::GetID("mayScroll"), isScrolling = ImGui::GetID("isScrolling"),
                  start = ImGui::GetID("start");
    ImGuiStorage& state = *ImGui::GetStateStorage();
    // Runs on the frame of the press and whenever the button is up. A press arms scrolling only
    // over this window's inner area, which leaves out the scrollbar, and notes where the scroll
    // began.
    if (ImGui::IsMouseClicked(0) || !ImGui::IsMouseDown(0)) {
        state.SetBool(mayScroll, ImGui::IsMouseClicked(0) && GImGui->HoveredWindow == &window &&
                                     window.InnerRect.Contains(ImGui::GetMousePos()));
        state.SetBool(isScrolling, false);
        state.SetFloat(start, ImGui::GetScrollY());
    }

    // The threshold of 0 gives the whole travel since the press, without ImGui's own dead zone.
    const ImVec2 drag = ImGui::GetMouseDragDelta(0, 0);
    // Mostly sideways travel gives up scrolling until the next press, so a slider can keep the
    // drag: (14, 6) disarms, while (6, 14) goes on to scroll.
    if (!state.GetBool(isScrolling) && std::abs(drag.x) > std::max(std::abs(drag.y), DragThreshold))
        state.SetBool(mayScroll, false);
    if (state.GetBool(mayScroll) && std::abs(drag.y) > DragThreshold)
        state.SetBool(isScrolling, true);
    if (state.GetBool(isScrolling)) {
        // Measured from the scroll at the press, so the content follows the finger: from 80, a
        // drag 30 upwards gives 110.
        ImGui::SetScrollY(state.GetFloat(start) - drag.y);
        // Takes the press away from the widget beneath, so that letting go does not click it.
        ImGui::ClearActiveID();
    }
}

/// Where the panel belongs in this frame: it follows a drag of its handle, and stays on the screen.
Vec2 PlacePanel(const char* id, const PanelLook& look)
{
    // On its first frame the window does not exist yet and the look's rect decides. Later a panel
    // with a handle starts from where it was last, and one without goes back to its rect.
    ImGuiWindow* window = ImGui::FindWindowByName(id);
    Vec2 position = window && look.handleHeight > 0 ? ToVec(window->Pos) : look.rect.Min();
    // A press on a window's bare ground makes its MoveId active, even when the window may not be moved.
    if (window && GImGui->ActiveId == window->MoveId && GImGui->ActiveIdClickOffset.y < look.handleHeight &&
        ImGui::IsMouseDown(0))
        position = ToVec(ImGui::GetMousePos()) - ToVec(GImGui->ActiveIdClickOffset);
    // Uses the last frame's size, since a height of 0 is only known once the content has been laid
    // out. On a screen 960 wide, a panel of 420 gets an x of at most 540. A panel larger than the
    // screen has negative room and is pinned to 0.
    const Vec2 room = ScreenSize() - (window ? ToVec(window->Size) : look.rect.Size());
    return {Clamp(position.x, 0.f, std::max(room.x, 0.f)), Clamp(position.y, 0.f, std::max(room.y, 0.f))};
}

} // namespace

std::string Number(float value)
{
    return FormatNumber(value, "0.##");
}

Vec2 ScreenSize()
{
    return ToVec(ImGui::GetIO().DisplaySize);
}

void Panel(const char* id, const PanelLook& look, const std::function<void()>& content)
{
    ImGui::SetNextWindowPos(ToGui(PlacePanel(id, look)));
    ImGui::SetNextWindowSize({std::min(look.rect.width, ScreenSize().x), std::min(look.rect.height, ScreenSize().y)});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, look.background.Packed());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {look.padding, look.padding});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    // NoMove leaves dragging to PlacePanel alone, and NoScrollWithMouse leaves the wheel to the
    // scroll areas inside.
    ImGui::Begin(id, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse |
                     (look.takesTouches ? 0 : ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing));
    // Begin has read these by now; popped here, they do not leak into windows that the content
    // opens. The 2 must match the pushes above.
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();

    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ToGui(ItemSpacing));
    Log::Guarded(id, content);
    ImGui::PopStyleVar();
    // ImGui wants End after every Begin, whatever Begin returned; EndChild below follows the same
    // rule.
    ImGui::End();
}

void ScrollArea(const char* id, float height, const std::function<void()>& content)
{
    ImGui::BeginChild(id, {0, height});
    // Comes before the content, so that a press turned into a scroll is cleared before the widgets
    // look at it.
    ScrollByDragging();
    Log::Guarded(id, content);
    ImGui::EndChild();
}

void Label(std::string_view text, const TextStyle& style)
{
    const TextBlock block(text, style, ImGui::GetContentRegionAvail().x);
    block.Draw(Surface(), Reserve(block.Size().y - LineOverlap).Min());
}

void Gap(float height)
{
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + height);
}

void Beside(float x)
{
    // After a widget the cursor already stands at the left of the next row, so x counts from the
    // row's left end and not from the end of the last widget.
    ImGui::SameLine(ImGui::GetCursorPosX() + x);
}

Rect Reserve(float height)
{
    ImGui::Dummy({ImGui::GetContentRegionAvail().x, height});
    return LastItem();
}

void ProgressBar(float fraction)
{
    const Rect bar = Reserve(12);
    Fill(bar, {0.12f, 0.13f, 0.16f, 0.9f}, 3);
    Fill({bar.x + 1, bar.y + 1, (bar.width - 2) * Clamp01(fraction), bar.height - 2}, {0.4f, 0.75f, 1, 0.85f}, 2);
}

bool Button(std::string_view label, const ButtonLook& look)
{
    // Must come first, since the area and the active and hovered states below are those of the
    // last item.
    const bool clicked = Touchable(look.width, look.height);
    const Rect area = LastItem();
    Color color = look.color;
    // Tested before hovering, because a held button is usually hovered too. Holding darkens and
    // hovering lightens, unless hotColor replaces both.
    if (ImGui::IsItemActive())
        color = look.hotColor.value_or(Lerp(color, Colors::Black, 0.22f));
    else if (ImGui::IsItemHovered())
        color = look.hotColor.value_or(Lerp(color, Colors::White, 0.18f));

    Fill(area, color, Rounding);
    // Serves as the anchor in the button and in the text: 0 puts the text at the left edge plus
    // its padding, and 0.5 centres it.
    const float pivot = look.alignLeft ? 0 : 0.5f;
    Tag({area.x + area.width * pivot, area.Center().y}, label, look.text, {.pivot = {pivot, 0.5f}, .padding = {10, 0}});
    return clicked;
}

void Columns(int count, const std::function<void(int, float)>& cell)
{
    // Only the gaps between cells are taken off: 306 units and 4 cells give (306 - 18) / 4 = 72.
    // It relies on the item spacing that Panel pushes, and the count must be above 0.
    const float width = (ImGui::GetContentRegionAvail().x - ItemSpacing.x * (count - 1)) / count;
    for (int index = 0; index < count; ++index) {
        if (index > 0)
            ImGui::SameLine();
        cell(index, width);
    }
}

bool Slider(float& value, float min, float max, float width)
{
    constexpr float Thumb = 18, Track = 10;
    Touchable(width, Thumb + 4);
    const Rect area = LastItem();
    // The thumb's centre stops half a thumb short of each end, so the thumb stays on the track: an
    // area from 0 to 200 gives 9 to 191.
    const float left = area.x + Thumb / 2, right = area.Max().x - Thumb / 2, middle = area.Center().y;

    const float before = value;
    const bool isHeld = ImGui::IsItemActive();
    // A press alone moves the value, without a drag. ImGui marks a missing pointer with an invalid
    // position, which must not reach the value.
    if (isHeld && ImGui::IsMousePosValid())
        value = Lerp(min, max, InverseLerp(left, right, ImGui::GetMousePos().x));

    Fill({area.x, middle - Track / 2, area.width, Track}, Colors::White.WithAlpha(0.15f), Track / 2);
    Fill({Lerp(left, right, InverseLerp(min, max, value)) - Thumb / 2, middle - Thumb / 2, Thumb, Thumb},
         Palette::Accent.Shaded(isHeld ? 0.7f : 1), Thumb / 2);
    return value != before;
}

bool SliderRow(std::string_view label, float& value, float min, float max, std::string_view unit)
{
    constexpr float LabelWidth = 150, ValueWidth = 58;
    // Leaves room for the label, which is drawn only once the slider's rectangle is known. A row
    // of 358 splits into 150 for the label, 150 for the slider and 58 for the value.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + LabelWidth);
    const bool changed = Slider(value, min, max, ImGui::GetContentRegionAvail().x - ValueWidth);
    const Rect track = LastItem();
    Tag({track.x - LabelWidth, track.Center().y}, label, Styles::Row, {.pivot = {0, 0.5f}});
    Tag({track.Max().x + ValueWidth, track.Center().y}, Number(value).append(unit), Styles::Row, {.pivot = {1, 0.5f}});
    return changed;
}

void Fill(Rect rect, Color color, float rounding)
{
    // Skips an empty bar, such as a ProgressBar at 0.
    if (rect.width > 0)
        Surface().AddRectFilled(ToGui(rect.Min()), ToGui(rect.Max()), color.Packed(), rounding);
}

void Tag(Vec2 position, std::string_view text, const TextStyle& style, const TagLook& look)
{
    const TextBlock block(text, style);
    const Vec2 size = block.Size() + look.padding * 2.f;
    // The pivot picks the point that lies on the position: a tag of 40 by 20 with pivot (1, 0.5)
    // at (200, 50) has its corner at (160, 40).
    const Vec2 corner = position - size * look.pivot;
    Fill(Rect::FromMinMax(corner, corner + size), look.background, Rounding);
    block.Draw(Surface(), corner + look.padding);
}

void Toast(std::string_view text)
{
    const TextBlock block(text, {15, Colors::White}, ScreenSize().x - 60);
    const Vec2 center = ScreenSize() * Vec2(0.5f, 0.77f);
    // Short notices share a width of 340. The longest text leaves 60 units of the screen free and
    // the box adds 24, so it still fits.
    const Vec2 half = Vec2(std::max(block.Size().x + 24, 340.f), block.Size().y + 22) / 2.f;
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.AddRectFilled(ToGui(center - half), ToGui(center + half), Colors::Black.WithAlpha(0.82f).Packed(), Rounding);
    block.Draw(list, center - block.Size() / 2.f);
}

std::optional<Vec2> Project(Vec3 worldPoint)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(worldPoint);
    // A point behind the camera would otherwise be projected to a misleading place on the screen.
    return point.z > 0 ? std::optional(DevGui::FromScreen({point.x, point.y})) : std::nullopt;
}

} // namespace Vardello::Gui
