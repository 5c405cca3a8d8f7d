/*
 * Builds canvases, rectangles and labels on scene objects. AddLabel goes through AddRect, so a
 * label is placed by the same rules, and hands back the text component for later changes.
 */
#include "prototype/SandboxUi.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vardello::Prototype::SandboxUi {

RectTransform& AddRect(SceneObject& parent, std::string name, const Placement& placement)
{
    RectTransform& rect = RectTransform::Create(std::move(name), parent);
    // With both anchors on one point nothing stretches with the parent, so the size delta is the
    // rectangle's full size.
    rect.SetAnchors(placement.anchor, placement.anchor);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return rect;
}

Text& AddLabel(SceneObject& parent, std::string name, std::string text, const Placement& placement,
               const TextFormat& format)
{
    Text& label = AddRect(parent, std::move(name), placement).Object().Add<Text>(std::move(text), format);
    label.raycastTarget = false;
    return label;
}

Canvas& MakeScreenCanvas(SceneObject& object, int sortingOrder)
{
    object.GetOrAdd<RectTransform>();
    object.Add<CanvasScaler>();
    return object.Add<Canvas>(CanvasMode::Screen, sortingOrder);
}

} // namespace Vardello::Prototype::SandboxUi
