#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/Style.h"

namespace Tallomer::StyleComponents {

class ViewContext;

class ActivateSceneObjectStyle : public ValueStyle<Engine::SceneObject, bool> {
    void Write(Engine::SceneObject& object, const bool& active) override { object.SetActive(active); }
};

class ImageSpriteStyle : public ValueStyle<Engine::Image, Engine::Sprite> {
    void Write(Engine::Image& image, const Engine::Sprite& sprite) override { image.SetSprite(sprite); }
};

class RectTransformAnchoredPositionStyle : public ValueStyle<Engine::RectTransform, Engine::Vec2> {
    void Write(Engine::RectTransform& rect, const Engine::Vec2& value) override { rect.SetAnchoredPosition(value); }
};

class RectTransformSizeStyle : public ValueStyle<Engine::RectTransform, Engine::Vec2> {
    void Write(Engine::RectTransform& rect, const Engine::Vec2& value) override { rect.SetSizeDelta(value); }
};

/// Colours any graphic: an image, a raw image or a text.
class ColorStyle : public ValueStyle<Engine::Graphic, Engine::Color> {
    void Write(Engine::Graphic& graphic, const Engine::Color& color) override { graphic.SetColor(color); }
};

/// Sets a text, with its "{name}" placeholders filled from the contexts.
class TextStyle : public ValueStyle<Engine::Text, std::string> {
public:
    Engine::Ref<ViewContext> context;
    std::vector<Engine::Ref<ViewContext>> extraContexts;

protected:
    std::string Formatted(std::string_view text) const;

private:
    void Write(Engine::Text& label, const std::string& text) override { label.SetText(Formatted(text)); }
};

/// The same, but the filled value is a localisation key, whose text is filled in turn.
class TextLocalizeStyle : public TextStyle {
    void Write(Engine::Text& label, const std::string& key) override;
};

// The engine has one text component, and one way to colour a graphic.
using ImageColorStyle = ColorStyle;
using RawImageColorStyle = ColorStyle;
using TextColorStyle = ColorStyle;
using TmpTextColorStyle = ColorStyle;
using TmpTextStyle = TextStyle;
using TmpTextLocalizeStyle = TextLocalizeStyle;

} // namespace Tallomer::StyleComponents

namespace Vardello {
using Tallomer::StyleComponents::ActivateSceneObjectStyle;
using Tallomer::StyleComponents::ImageColorStyle;
using Tallomer::StyleComponents::ImageSpriteStyle;
using Tallomer::StyleComponents::RawImageColorStyle;
using Tallomer::StyleComponents::TmpTextColorStyle;
} // namespace Vardello
