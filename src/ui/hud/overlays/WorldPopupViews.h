#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "foundation/ui/BaseView.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Vardello {

/// Over a key door: the keys held against the keys needed, and the button that opens it.
class WorldDoorPopupView final : public BaseView {
public:
    Ref<Image> currencyIcon;
    Ref<Text> progressText;
    Ref<Text> labelText;
    Ref<Button> openButton;
    /// From the door to the popup.
    Vec3 worldOffset{0, 1.5f, 0};

    /// An empty icon key leaves the icon as it is.
    void Setup(const std::string& currencyIconKey, int current, int cost, const std::string& label,
               std::function<void()> onOpen);
    void Refresh(int current, int cost);
};

/// Over the border of a closed zone: what opens it.
class WorldZoneLockPopupView final : public BaseView {
public:
    /// Both are optional.
    Ref<Text> labelText;
    Ref<CanvasGroup> canvasGroup;
    float fadeInDuration = 0.25f;
    float popInDuration = 0.22f;
    float popInStartScale = 0.6f;
    float popInOvershoot = 1.6f;
    float fadeOutDuration = 0.2f;

    /// Sets the label, and plays the show.
    void Setup(const std::string& label);
    void PlayShow();
    /// The callback is dropped if the fade is cut short.
    void PlayHide(std::function<void()> onComplete);
    void KillTweens();

private:
    Tween fadeTween;
    Tween popTween;
};

} // namespace Vardello
