/*
 * Finds the outermost canvas above an object, from which nested canvases take their mode, scale
 * and camera. Enabling a canvas lists it in the global CanvasStack and then fits it to the screen;
 * disabling it takes it off the list.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Global.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasStack.h"

namespace Engine {

Canvas* Canvas::RootOf(const SceneObject& object)
{
    Canvas* root = nullptr;
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (Canvas* canvas = above->Find<Canvas>())
            root = canvas;
    return root;
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = *RootOf(Object());
    const auto* scaler = root.Object().Find<CanvasScaler>();
    return scaler && root.mode == CanvasMode::Screen ? scaler->ScaleFactor() : 1;
}

Camera* Canvas::ViewCamera() const
{
    const Canvas& root = *RootOf(Object());
    if (root.mode == CanvasMode::Screen)
        return nullptr;
    return root.worldCamera ? root.worldCamera.Get() : Camera::Main();
}

void Canvas::FitToScreen()
{
    if (mode != CanvasMode::Screen || !IsRoot())
        return;
    const Vec2 screen(Screen::Size());
    const float scale = ScaleFactor();
    Object().SetLocalScale(scale);
    Object().SetPosition({screen * Rt().Pivot(), 0});
    // On a 540 by 1200 screen, the default scaler gives min(0.5, 0.625) = 0.5, so the canvas
    // measures 1080 by 2400 units and, scaled by half, fills the screen.
    Rt().SetSizeDelta(screen / scale);
}

void Canvas::OnEnable()
{
    Global<CanvasStack>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable()
{
    Global<CanvasStack>().Remove(*this);
}

float CanvasScaler::ScaleFactor() const
{
    const Vec2 ratio = Vec2(glm::max(Screen::Size(), 1)) / referenceResolution;
    switch (mode) {
    case Mode::MatchWidthOrHeight:
        // Blending logarithms lets opposite ratios cancel out: 0.5 and 2 at match 0.5 give 1, not
        // 1.25.
        return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), match));
    case Mode::Expand:
        return std::min(ratio.x, ratio.y);
    case Mode::Shrink:
        return std::max(ratio.x, ratio.y);
    case Mode::Constant:
        break;
    }
    return constantScale;
}

} // namespace Engine
