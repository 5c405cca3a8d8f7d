#include "devtools/autoplay/Thumbs.h"

#include "engine/input/Inputs.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace Vardello::Autoplay {

namespace {

constexpr int StickFinger = 1;
/// As shares of the screen's size and width.
constexpr Vec2 StickPlace{0.22f, 0.15f};
constexpr float StickTravel = 0.12f;
constexpr int MaxScrolls = 40;

/// The stick's right and up, on the ground, as the camera shows them: the player walks that way for each.
std::pair<Vec3, Vec3> StickAxes()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return {Axis::Right, Axis::Forward};
    return {Normalized(Flat(camera->Object().Right())), Normalized(Flat(camera->Object().Forward()))};
}

} // namespace

void Thumbs::Steer(Vec3 direction)
{
    // The game lets go of the stick when a window covers it, or at a restart.
    if (stickCenter && Inputs::Move() == Vec2())
        Rest();
    if (!stickCenter) {
        stickCenter = Vec2(Screen::Size()) * StickPlace;
        ui.PressAt(*stickCenter, StickFinger);
    }
    const auto [right, up] = StickAxes();
    const Vec2 push{glm::dot(direction, right), glm::dot(direction, up)};
    ui.MoveTo(*stickCenter + Normalized(push) * (Screen::Size().x * StickTravel), StickFinger);
}

void Thumbs::SteerAlongPath(Vec3 here, Vec3 place)
{
    const NavPath path = NavMesh::CalculatePath(here, NavMesh::Sample(place, 3).value_or(place));
    const auto next =
        std::ranges::find_if(path.corners, [here](Vec3 corner) { return Distance(corner, here) > 0.05f; });
    Steer(Flat((next == path.corners.end() ? place : *next) - here));
}

void Thumbs::Rest(float seconds)
{
    stickCenter.reset();
    ui.Release(StickFinger);
    // A rest of no length still lets one frame pass, so that a playtester that waits for something sees it come.
    ui.Run(std::max(seconds, static_cast<float>(Runtime::FrameSeconds)));
}

bool Thumbs::Tap(SceneObject* element)
{
    const Button* button = element ? element->FindInChildren<Button>() : nullptr;
    if (!button || !button->CanClick() || !ui.CanReach(*element))
        return false;
    ui.Tap(*element);
    return true;
}

bool Thumbs::Tap(SceneObject& root, std::string_view name)
{
    return std::ranges::any_of(root.FindAllInChildren<Button>(), [&](Button* button) {
        return button->Object().Name() == name && Tap(&button->Object());
    });
}

bool Thumbs::ScrollToAndTap(SceneObject& element)
{
    const Ref<SceneObject> target = element;
    const Rect view = element.FindInParents<ScrollView>()->Viewport().ScreenRect();
    for (int i = 0; i < MaxScrolls && target && !ui.CanReach(*target); ++i) {
        const float reach = view.Size().y / 2;
        const float offset = view.Center().y - target->Get<RectTransform>().ScreenRect().Center().y;
        const float stroke = std::clamp(offset, -reach, reach);
        ui.PressAt(view.Center() - Vec2(0, stroke / 2));
        for (const float share : {-0.25f, 0.f, 0.25f, 0.5f})
            ui.MoveTo(view.Center() + Vec2(0, stroke * share));
        ui.Run(0.3f);
        ui.Release();
    }
    return Tap(target);
}

} // namespace Vardello::Autoplay
