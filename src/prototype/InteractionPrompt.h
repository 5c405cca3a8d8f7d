#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
} // namespace Engine

namespace Vardello::Prototype {

/// One clickable prompt over a building: a dark plate with a label.
class InteractionPrompt final : public Component {
public:
    Ref<Button> button;
    Ref<Text> label;
    Ref<RectTransform> rect;

private:
    void OnCreate() override;
};

} // namespace Vardello::Prototype
