#pragma once

#include "foundation/ui/BaseView.h"
#include "foundation/util/IMapElement.h"

namespace Engine {
class Image;
}

namespace Vardello::UI::Minimap {

using Vardello::Minimap::IMapElement;
using Vardello::Minimap::IMapElementProgress;

/// The icon of one map element.
class MinimapItemView final : public BaseView {
public:
    /// What the element's scale applies to.
    Ref<SceneObject> content;
    Ref<Image> icon;
    /// Optional.
    Ref<Image> progressRing;

    /// Null when it is unbound, or its element has been destroyed.
    IMapElement* Element() const { return element; }
    void Bind(IMapElement& subject);
    void Unbind();

    /// The first two need an element.
    void RefreshIcon();
    void RefreshScale();
    void UpdateProgress();
    void UpdatePosition(Vec2 mapPosition);
    /// A yaw turns clockwise as seen from above.
    void UpdateRotation(float yaw) { Rt().SetAngle(-yaw); }

private:
    Ref<IMapElement> element;
    /// The same object, if it offers progress.
    Ref<IMapElementProgress> progress;
    std::optional<std::string> lastIconKey;
};

} // namespace Vardello::UI::Minimap
