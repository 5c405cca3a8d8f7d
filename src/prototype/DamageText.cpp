/*
 * Moves a point through the world and draws its label on a screen canvas by projecting that point
 * each frame. An Initialize call fetches the canvas, prepares the label and starts the clock;
 * OnLateUpdate then animates until the life is over, and Finish returns the component to its pool
 * or destroys its object. The label has to be hidden and destroyed separately, because it is not a
 * child of this object.
 */
#include "prototype/DamageText.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/FormatUtils.h"
#include "prototype/DamageTextPool.h"

#include <algorithm>

namespace Vardello::Prototype {

namespace {

/// The overlay canvas of every damage text, for the life of the run.
struct Overlay {
    Ref<Canvas> overlayCanvas;
};

} // namespace

Canvas& DamageText::EnsureOverlayCanvas()
{
    // The canvas is looked up or built only when this shared reference is empty; other calls
    // return here.
    Ref<Canvas>& overlay = Global<Overlay>().overlayCanvas;
    if (overlay)
        return *overlay;
    SceneObject* object = Scenes::FindByName("DamageTextOverlay");
    if (!object)
        object = &SceneObject::Create("DamageTextOverlay");
    object->GetOrAdd<RectTransform>();
    auto& scaler = object->GetOrAdd<CanvasScaler>();
    scaler.mode = CanvasScaler::Mode::MatchWidthOrHeight;
    scaler.referenceResolution = {1920, 1080};
    scaler.match = 0.5f;
    Canvas& canvas = object->GetOrAdd<Canvas>();
    canvas.mode = CanvasMode::Screen;
    overlay = canvas;
    return canvas;
}

void DamageText::SetPool(DamageTextPool& p)
{
    pool = p;
}

void DamageText::PrepareLabel(Vec2 size, const TextFormat& format)
{
    // An existing label is reused as it is; the size and format apply only when one is made.
    if (label) {
        uiRect = label->Rt();
        label->Object().SetActive(true);
        return;
    }
    RectTransform& rect = RectTransform::Create("Text", canvas->Object());
    rect.SetSizeDelta(size);
    Text& text = rect.Object().Add<Text>("", format);
    text.raycastTarget = false;
    label = text;
    uiRect = rect;
}

void DamageText::Initialize(float amount, std::optional<Color> overrideColor)
{
    // Has to come before PrepareLabel, which creates the label under this canvas.
    canvas = EnsureOverlayCanvas();
    PrepareLabel({120, 60}, {.size = 36, .alignment = Align::MiddleCenter});
    Start(FormatUtils::Format(amount, 0), overrideColor);
}

void DamageText::InitializeMessage(std::string message, std::optional<Color> overrideColor)
{
    canvas = EnsureOverlayCanvas();
    PrepareLabel({240, 140}, {.size = 30, .alignment = Align::MiddleCenter, .wrap = false});
    Start(std::move(message), overrideColor);
}

void DamageText::Start(std::string text, std::optional<Color> overrideColor)
{
    label->SetText(text);
    label->SetColor(overrideColor.value_or(color));
    startTime = Time::Now();
    velocity = {CosmeticRandom().Range(-horizontalJitter, horizontalJitter), riseSpeed, 0};
    // The start point is the object's position at this moment, so the object must be placed before
    // an Initialize call.
    worldPos = Object().Position();
    cam = Camera::Main();
}

void DamageText::OnLateUpdate()
{
    // With a life of 0.8 seconds, 0.4 seconds give 0.5 and so a scale of 0.95. The minimum avoids
    // a division by zero for a life of 0.
    const float progress = std::clamp((Time::Now() - startTime) / std::max(lifeTime, 0.0001f), 0.f, 1.f);
    worldPos += velocity * Time::Delta();
    if (!cam)
        cam = Camera::Main();
    if (canvas && uiRect && cam) {
        // Projected anew each frame, so the text stays at its place in the world while the camera
        // moves.
        const Vec3 screen = cam->WorldToScreenPoint(worldPos);
        uiRect->SetAnchoredPosition(canvas->Rt().ScreenToLocal({screen.x, screen.y}));
        uiRect->Object().SetLocalScale(scaleStart + (scaleEnd - scaleStart) * progress);
    }
    if (label)
        label->SetAlpha(alphaOverLife.Evaluate(progress));
    // Checked last, so the final scale and alpha are applied before the text is put away.
    if (progress >= 1)
        Finish();
}

void DamageText::Finish()
{
    if (label)
        label->Object().SetActive(false);
    if (pool)
        pool->Return(this);
    else
        Object().Destroy();
}

void DamageText::OnDisable()
{
    // Covers a text that is disabled before its life ends, whose label would otherwise stay on
    // screen.
    if (label)
        label->Object().SetActive(false);
}

void DamageText::OnDestroy()
{
    // The label lives on the shared canvas, so it would outlast its text.
    if (label)
        label->Object().Destroy();
}

} // namespace Vardello::Prototype
