/*
 * Finds the object that a touch at a screen point reaches. ObjectAt tries the canvas layers from
 * last to first, and TopmostIn searches each one depth first, children before their parent, until
 * TakesTouch accepts an object. Nothing is kept between calls, so the answer reflects the scene as
 * it stands.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Global.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <ranges>

namespace Engine {

namespace {

bool LetsTouchesPass(const SceneObject& object)
{
    const auto* group = object.Find<CanvasGroup>();
    const auto* canvas = object.Find<Canvas>();
    return (group && !group->blocksRaycasts) || (canvas && !canvas->receivesPointers);
}

bool TakesTouch(const SceneObject& object, Vec2 screenPoint)
{
    const auto* graphic = object.Find<Graphic>();
    if (!graphic || !graphic->raycastTarget || !graphic->IsEnabled())
        return false;
    const Vec3 scale = object.WorldScale();
    // A zero scale can't be inverted, so the screen point would have no place in the object's
    // space.
    if (scale.x == 0 || scale.y == 0)
        return false;
    const Rect rect = graphic->Rt().LocalRect();
    // A graphic of 20 x 20 with a minimum of 44 x 44 takes touches up to 12 beyond each edge.
    const Vec2 half = glm::max(rect.Size(), graphic->minTouchSize) / 2.f;
    const Rect target = Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
    return target.Contains(graphic->Rt().ScreenToLocal(screenPoint));
}

/// Searches in the reverse of the drawing order.
SceneObject* TopmostIn(SceneObject& object, Vec2 screenPoint)
{
    if (LetsTouchesPass(object))
        return nullptr;
    const auto* mask = object.Find<Mask>();
    if (mask && mask->IsEnabled() && !mask->ShowsScreenPoint(screenPoint))
        return nullptr;
    for (SceneObject* child : object.Children() | std::views::reverse)
        if (child->IsActiveSelf() && !CanvasStack::IsApart(*child))
            if (SceneObject* hit = TopmostIn(*child, screenPoint))
                return hit;
    return TakesTouch(object, screenPoint) ? &object : nullptr;
}

// TopmostIn starts at the layer's own object, so whatever bars touches on its ancestors has to be
// looked for here, up to the root.
bool IsShutFromAbove(const SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    return parent && (LetsTouchesPass(*parent) || IsShutFromAbove(*parent));
}

} // namespace

SceneObject* Pointers::ObjectAt(Vec2 screenPoint)
{
    const std::vector<Canvas*> layers = Global<CanvasStack>().Layers();
    for (const Canvas* layer : layers | std::views::reverse)
        if (!IsShutFromAbove(layer->Object()))
            if (SceneObject* hit = TopmostIn(layer->Object(), screenPoint))
                return hit;
    return nullptr;
}

} // namespace Engine
