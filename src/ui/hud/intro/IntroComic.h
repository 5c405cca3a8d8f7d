#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

namespace Vardello::UI {

/// What showing the comic on a first launch would need. No launch shows it; the workshop does.
namespace IntroComicOnFirstLaunch {

inline constexpr const char* ShownKey = "Vardello.IntroComic.Shown.v1";

/// The sprite, or else the texture, registered as "intro" or "Intro"; empty when there is none.
Sprite LoadComicSprite();
void MarkShown();

} // namespace IntroComicOnFirstLaunch

/// A picture over everything else, which a tap sends away once there has been time to look at it.
class IntroComicOverlay final : public Component {
public:
    static constexpr float DismissDelaySeconds = 3;
    static constexpr float FadeOutSeconds = 0.2f;

    /// Builds and shows it. Its object is destroyed once it has faded out.
    void Initialize(Sprite comicSprite);

private:
    RectTransform& AddCanvas();
    void AllowDismiss();
    void OnClicked();

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> button;
    Ref<Text> tapToContinue;
};

} // namespace Vardello::UI
