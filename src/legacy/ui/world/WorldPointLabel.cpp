/*
 * Once a frame, after the camera, shows or hides the label's content and places the label only
 * while it shows.
 */
#include "legacy/ui/world/WorldPointLabel.h"

#include "engine/render/Camera.h"

namespace Content::Scripts::UI::Helpers::New {

void WorldPointLabel::OnAfterCamera()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Vec3 point = target ? target->Position() + offset : Engine::Vec3{};
    const bool inFront = camera && camera->WorldToViewportPoint(point).z > 0;
    const bool visible = target && target->IsActiveInHierarchy() && inFront && !text->GetText().empty();
    content->SetActive(visible);
    // Visible implies a camera, so the dereference holds; the screen is not checked.
    if (visible)
        WorldLabelPlacer(rules, *camera, *screen).Place(Rt(), point);
}

} // namespace Content::Scripts::UI::Helpers::New
