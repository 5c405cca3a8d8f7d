#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Makes the graphics at and below its object a button, which sinks while it is held.
class Button : public UiComponent,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    Event<> OnClick;
    /// Raised instead of OnClick by a tap while its own flag forbids clicks, so that the game can say why.
    Event<> OnRefusedClick;
    /// How small it is drawn while held.
    float pressedScale = 0.93f;
    bool greyWhenDisabled = true;

    /// Its own flag; a canvas group above may still forbid clicks.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether a tap would click now.
    bool CanClick() const;
    /// Raises OnClick if it can click.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void ShowPressed(bool value);

    bool interactable = true;
    bool pressed = false;
    Tween pressTween;
};

} // namespace Engine
