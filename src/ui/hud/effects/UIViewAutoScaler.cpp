/*
 * Centres the content and sets its scale and size, on enabling and at each resize of its own
 * rectangle.
 */
#include "ui/hud/effects/UIViewAutoScaler.h"

namespace Vardello::UI {

void UIViewAutoScaler::OnEnable()
{
    if (!content && !Object().Children().empty())
        content = Object().Children().front()->Find<RectTransform>();
    Rt().OnResized.Subscribe(WhileEnabled(), [this] { Recalculate(); });
    Recalculate();
}

void UIViewAutoScaler::Recalculate()
{
    if (!content)
        return;
    const Vec2 area = glm::max(Rt().Size(), Vec2(1));
    const Vec2 ratio = area / glm::max(referenceSize, Vec2(1));

    float scale = 1;
    Vec2 size = referenceSize;
    if (constByX && constByY) {
        // The smaller ratio fits both axes: a 200 x 100 design in a 400 x 150 area is scaled by
        // 1.5, to 300 x 150.
        scale = std::min(ratio.x, ratio.y);
    } else if (constByX) {
        scale = ratio.x;
        // The scale multiplies this again: at scale 2, an area 300 high needs a height of 150.
        size.y = area.y / scale;
    } else if (constByY) {
        scale = ratio.y;
        size.x = area.x / scale;
    } else if (content->Size() != Vec2()) {
        size = content->Size();
    }

    content->Object().SetLocalScale({scale, scale, 1});
    content->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    content->SetAnchoredPosition({});
    content->SetSizeDelta(size);
}

} // namespace Vardello::UI
