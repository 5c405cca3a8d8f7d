#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

/// A button that shows what it costs: its price turns red while it cannot be pressed, and its face shows whether the
/// price can be paid.
class PriceButton : public Engine::Component {
public:
    Engine::Ref<Engine::Text> priceText;
    Engine::Sprite defaultSprite;
    Engine::Sprite disabledSprite;
    /// Where the face is shown; the button's own image when not set.
    Engine::Ref<Engine::Image> targetImage;
    /// Found on the same object when not set.
    Engine::Ref<Engine::Button> button;

    Engine::Button& Button();
    Engine::Event<>& OnClick() { return Button().OnClick; }

    bool Interactable() { return Button().IsInteractable(); }
    /// Also colours the price white, or pure red while it cannot be pressed.
    void SetInteractable(bool value);
    bool State() const { return isActive; }
    /// Shows the default face when true and the disabled one when false.
    void SetState(bool value);

    /// The energy sprite before the amount.
    void SetEnergyPrice(float amount);
    void SetText(const std::string& text);

private:
    bool isActive = true;
};
