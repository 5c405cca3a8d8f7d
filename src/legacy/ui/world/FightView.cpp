#include "legacy/ui/world/FightView.h"

#include "engine/render/Camera.h"
#include "foundation/services/LegacyService.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/world/LabelPlacement.h"
#include "legacy/ui/world/WorldLabelPlacer.h"

#include <algorithm>

namespace Content::Scripts::UI::New::Unit {

namespace {

/// The height of a fighter's middle above his feet, in metres, and the room that he keeps from the screen's edges, in
/// canvas units: a fighter half off the screen is no better seen than one under a button.
constexpr float BodyMiddle = 1;
constexpr float EdgeRoom = 80;

} // namespace

bool FightView::ShowsClear(Engine::Vec3 point) const
{
    const Engine::Camera* camera = Engine::Camera::Main();
    const auto* main = Utils::Service<Helpers::New::MainCanvas>::Get();
    if (!camera || !main)
        return true;
    const Engine::RectTransform& screen = main->RectTransform();
    const Engine::Vec3 middle = point + Engine::Axis::Up * BodyMiddle;
    if (camera->WorldToViewportPoint(middle).z <= 0)
        return false;
    const Engine::Vec2 shown = Helpers::New::ScreenPointOf(*camera, screen, middle);
    const Engine::Rect area = screen.LocalRect();
    const Engine::Rect inner = Engine::Rect::FromMinMax(area.Min() + EdgeRoom, area.Max() - EdgeRoom);
    const std::vector<Engine::Rect> rooms = Helpers::New::LabelPlacement::PanelRooms(panels, screen);
    return inner.Contains(shown) &&
           std::ranges::none_of(rooms, [shown](const Engine::Rect& room) { return room.Contains(shown); });
}

void FightView::OnCreate()
{
    Utils::Service<Crowd::IFightView>::Set(this);
}

void FightView::OnDestroy()
{
    if (Utils::Service<Crowd::IFightView>::Get() == this)
        Utils::Service<Crowd::IFightView>::Set(nullptr);
}

} // namespace Content::Scripts::UI::New::Unit
