#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string_view>

/// One flying reward icon.
class TargetEffectView : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::RectTransform> rectTransform;

    /// Shows the icon of that key.
    void SetData(std::string_view iconKey);
    /// The transform that the icon flies on: its own.
    Engine::SceneObject& OriginalRoot() const { return Object(); }
};
