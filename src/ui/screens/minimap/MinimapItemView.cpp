/*
 * Draws one map element's icon and skips writes that would change nothing for the picture, scale
 * and position. Bind points the view at an element and brings it up to date; Unbind clears it for
 * its next use.
 */
#include "ui/screens/minimap/MinimapItemView.h"

#include "foundation/text/IconUtils.h"

namespace Vardello::UI::Minimap {

void MinimapItemView::Bind(IMapElement& subject)
{
    element = &subject;
    progress = dynamic_cast<IMapElementProgress*>(&subject);
    // The view may have served another element before. Without a remembered key, RefreshIcon
    // applies the picture in any case.
    lastIconKey.reset();
    RefreshIcon();
    RefreshScale();
    UpdateProgress();
}

void MinimapItemView::Unbind()
{
    element = nullptr;
    progress = nullptr;
    // With no progress to show, this hides the ring.
    UpdateProgress();
}

void MinimapItemView::RefreshIcon()
{
    if (std::string key = element->IconKey(); key != lastIconKey) {
        RawImageExtensions::ApplyIconByKey(*icon, key);
        lastIconKey = std::move(key);
    }
}

void MinimapItemView::RefreshScale()
{
    // The scale applies to x and y, while z stays 1.
    if (const Vec3 scale(Vec2(element->IconScale()), 1); content && scale != content->LocalScale())
        content->SetLocalScale(scale);
}

void MinimapItemView::UpdatePosition(Vec2 mapPosition)
{
    // Most of the elements that could move stand still.
    if (mapPosition != Vec2(Object().LocalPosition()))
        Rt().SetAnchoredPosition(mapPosition);
}

void MinimapItemView::UpdateProgress()
{
    if (!progressRing)
        return;
    const bool isShown = progress && progress->ShowProgress();
    progressRing->Object().SetActive(isShown);
    if (isShown)
        progressRing->SetFillAmount(progress->Progress());
}

} // namespace Vardello::UI::Minimap
