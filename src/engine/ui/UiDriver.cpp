/*
 * Finds interface elements by name and plays gestures on them. A name leads through FindAll to an
 * element, ReachablePoint proves that a touch at its middle would arrive there, and the finger
 * events are pushed to Inputs, each followed by one call of step to run a frame. Layout is flushed
 * before rectangles are read, since pending changes would give stale positions.
 */
#include "engine/ui/UiDriver.h"

#include "engine/core/Strings.h"
#include "engine/input/Inputs.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DevGui.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

Rect WholeScreen()
{
    return Rect::FromMinMax({}, Screen::Size());
}

bool IsShown(const RectTransform& rect)
{
    // One ancestor with a group at zero opacity hides all that is below it. Whether objects are
    // active is not checked here.
    for (const SceneObject* object = &rect.Object(); object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && group->Alpha() <= 0)
            return false;
    const Rect area = rect.ScreenRect();
    // Half a pixel on each side lets an element without width or height, such as a bare container,
    // still overlap the screen.
    return Canvas::RootOf(rect.Object()) &&
           Rect::FromMinMax(area.Min() - 0.5f, area.Max() + 0.5f).Overlaps(WholeScreen());
}

/// Whether the element bears the path's last name, and its ancestors the others in their order, with any between.
bool IsNamed(const SceneObject& element, const std::vector<std::string>& names)
{
    if (element.Name() != names.back())
        return false;
    // For "ShopWindow/Potion/Buy", left starts at 3 and falls to 2 at Buy itself; a Row in between
    // changes nothing, then Potion and ShopWindow bring it to 0. Taking the nearest match is
    // enough, as it leaves the most ancestors for the remaining names.
    std::size_t left = names.size();
    for (const SceneObject* object = &element; object && left > 0; object = object->Parent())
        if (object->Name() == names[left - 1])
            --left;
    return left == 0;
}

/// The shown elements of the active tree that bear the path's names, depth first. Names are compared before any
/// component is looked up, since a frame of play may search many times among thousands of objects.
void CollectNamed(SceneObject& object, const std::vector<std::string>& names, std::vector<SceneObject*>& matches)
{
    if (IsNamed(object, names))
        if (const auto* rect = object.Find<RectTransform>(); rect && IsShown(*rect))
            matches.push_back(&object);
    // The search goes on below a match, so nested elements of the same name are found too, after
    // the outer one.
    for (SceneObject* child : object.Children())
        if (child->IsActiveSelf())
            CollectNamed(*child, names, matches);
}

/// The middle of the element, if a finger there would reach it. A label is reached through the control that it is on.
Vec2 ReachablePoint(const SceneObject& element)
{
    Layout::Flush();
    const auto fail = [&](const std::string& problem) { throw std::runtime_error(element.Path() + problem); };
    const auto& rect = element.Get<RectTransform>();
    if (!element.IsActiveInHierarchy() || !IsShown(rect))
        fail(" is not visible");
    const Vec2 point = rect.ScreenRect().Center();
    // IsShown accepts an element that is partly on the screen, but its middle may be outside: one
    // from -300 to 100 has its middle at -100.
    if (!WholeScreen().Contains(point))
        fail(" is off the screen");
    if (DevGui::Covers(point))
        fail(" is covered by a developer window");

    const SceneObject* hit = Pointers::ObjectAt(point);
    if (!hit)
        fail(" takes no touches");
    // A label on a button passes because the button that takes the touch lies above it and handles
    // presses. An icon inside the wanted element passes by the other test, as the hit is then
    // inside the element.
    const bool isOnControl = element.IsInside(*hit) && hit->Find<IPointerDownHandler>();
    if (!hit->IsInside(element) && !isOnControl)
        fail(" is covered or clipped: the touch goes to " + hit->Path());
    return point;
}

} // namespace

std::vector<SceneObject*> UiDriver::FindAll(std::string_view name) const
{
    Layout::Flush();
    const std::vector<std::string> names = Split(name, '/');
    std::vector<SceneObject*> matches;
    for (SceneObject* root : Scenes::Roots())
        if (root->IsActiveSelf())
            CollectNamed(*root, names, matches);
    return matches;
}

SceneObject& UiDriver::Get(std::string_view name) const
{
    const std::vector<SceneObject*> matches = FindAll(name);
    if (matches.empty())
        throw std::runtime_error(fmt::format("No visible element is named '{}'", name));
    return *matches.front();
}

std::string UiDriver::TextOf(std::string_view name) const
{
    const auto* text = Get(name).FindInChildren<Text>();
    if (!text)
        throw std::runtime_error(fmt::format("'{}' has no text", name));
    return text->GetText();
}

bool UiDriver::Shows(std::string_view text) const
{
    Layout::Flush();
    return std::ranges::any_of(Scenes::FindAll<Text>(), [&](const Text* label) {
        // The label's own opacity is checked apart, because IsShown looks only at the groups.
        return label->GetText().find(text) != std::string::npos && label->Alpha() > 0 && IsShown(label->Rt());
    });
}

bool UiDriver::CanReach(const SceneObject& element) const
{
    // The exception is the answer here, and no frame is run to get it.
    try {
        ReachablePoint(element);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void UiDriver::Hold(SceneObject& element, float seconds)
{
    // With zero seconds this is a tap of two frames, one for the press and one for the release.
    PressAt(ReachablePoint(element));
    Run(seconds);
    Release();
}

void UiDriver::Drag(std::string_view name, Vec2 offset, float seconds)
{
    const Vec2 pixels = offset * Canvas::RootOf(Get(name))->ScaleFactor();
    const Vec2 start = Press(name);
    // At 60 frames a second, 0.2 seconds make 12 moves. There is at least one, so even a drag of
    // no duration arrives at its offset.
    const int frames = std::max(1, RoundToInt(seconds / Runtime::FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(start + pixels * (static_cast<float>(frame) / frames));
    // A ScrollView blends its speed towards that of the resting finger. At 60 frames a second, 18
    // frames that each take off a third leave under a thousandth, so the content stays where the
    // drag put it.
    Run(0.3f);
    Release();
}

Vec2 UiDriver::Press(std::string_view name, int finger)
{
    // The point is taken before the frame runs, so the caller gets the place that was pressed even
    // if the element then moves.
    const Vec2 point = ReachablePoint(Get(name));
    PressAt(point, finger);
    return point;
}

void UiDriver::PressAt(Vec2 position, int finger)
{
    Inputs::Push(FingerEvent{FingerEvent::Phase::Down, finger, position});
    step();
}

void UiDriver::MoveTo(Vec2 position, int finger)
{
    Inputs::Push(FingerEvent{FingerEvent::Phase::Move, finger, position});
    step();
}

void UiDriver::Release(int finger)
{
    // The finger lifts where it was last held. If it is not down, no event is pushed, but the
    // frame still runs.
    for (const Inputs::Finger& held : Inputs::Fingers())
        if (held.id == finger)
            Inputs::Push(FingerEvent{FingerEvent::Phase::Up, finger, held.position});
    step();
}

void UiDriver::Run(float seconds)
{
    // Rounded to whole frames, so less than half a frame runs none.
    for (int frame = RoundToInt(seconds / Runtime::FrameSeconds); frame > 0; --frame)
        step();
}

} // namespace Engine
