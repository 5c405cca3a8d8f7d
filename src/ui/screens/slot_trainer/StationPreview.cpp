/*
 * Keeps a station's camera rendering into a texture as large as the image on screen, and replaces
 * the texture when that size changes.
 */
#include "ui/screens/slot_trainer/StationPreview.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace Vardello::UI::SlotTrainer {

void StationPreview::SetCamera(Camera* value)
{
    // Off before on, so that setting the same camera again leaves it enabled.
    if (camera)
        camera->SetEnabled(false);
    camera = value;
    if (camera)
        camera->SetEnabled(true);
    Object().Get<RawImage>().SetTexture(camera ? camera->target : nullptr);
}

void StationPreview::OnAfterCamera()
{
    const Vec2i pixels(Rt().ScreenRect().Size() + 0.5f);
    if (!camera || pixels.x <= 0 || pixels.y <= 0 || (camera->target && camera->target->Size() == pixels))
        return;
    // Stored on the camera, where SetCamera looks for it.
    camera->target = Texture::RenderTarget(pixels);
    Object().Get<RawImage>().SetTexture(camera->target);
}

} // namespace Vardello::UI::SlotTrainer
