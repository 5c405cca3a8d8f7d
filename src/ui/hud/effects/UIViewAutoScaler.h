#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace Vardello::UI {

/// Scales a design of a fixed size to fit its own rectangle, whenever that changes.
class UIViewAutoScaler final : public UiComponent {
public:
    /// The first child when empty.
    Ref<RectTransform> content;
    /// The size that the content was designed at.
    Vec2 referenceSize{100};
    /// The axes along which the design keeps that size. With one alone, it stretches along the other.
    bool constByX = true;
    bool constByY = true;

    /// Call after changing a field of an enabled scaler.
    void Recalculate();

private:
    void OnEnable() override;
};

} // namespace Vardello::UI
