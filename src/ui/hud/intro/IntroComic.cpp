/*
 * Finds the picture for an opening comic and builds a full-screen overlay that shows it until a
 * tap. Initialize lays down the canvas, a black background that doubles as the button, the
 * picture, and a hint that starts transparent. Input stays off until a delayed call runs
 * AllowDismiss. From then on a click reaches OnClicked, which fades the canvas group and destroys
 * the object. Delay and fade run on the unscaled clock, so a changed game speed does not stretch
 * them.
 */
#include "ui/hud/intro/IntroComic.h"

#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/hud/effects/UIViewAutoScaler.h"

namespace Vardello::UI {

namespace {

constexpr std::array ResourceNames{"intro", "Intro"};
constexpr int TopmostOrder = 32767;

/// As large as its parent allows at its own proportions.
void AddComic(SceneObject& background, Sprite comic)
{
    RectTransform& area = RectTransform::Create("ComicArea", background);
    area.Stretch();
    const TextureRegion* region = comic.As<TextureRegion>();
    // Only the region's share of the texture counts: a 2048×1024 texture with a region half as
    // wide and full height gives 1024×1024. Without a region a 100×100 square stands in.
    const Vec2 size = region ? Vec2(region->texture->Size()) * region->uv.Size() : Vec2(100);
    RectTransform::Create("Comic", area.Object()).Object().Add<Image>(std::move(comic));

    auto& scaler = area.Object().Add<UIViewAutoScaler>();
    scaler.referenceSize = size;
    scaler.Recalculate();
}

Text& AddTapHint(SceneObject& background)
{
    RectTransform& line = RectTransform::Create("TapToContinue", background);
    line.SetAnchors({0, 0}, {1, 0});
    line.SetPivot({0.5f, 0});
    line.SetSizeDelta({0, 120});
    line.SetAnchoredPosition({0, 48});
    auto& text = line.Object().Add<Text>("Tap to continue", TextFormat{.size = 44, .bold = true});
    text.SetAlignment(Align::LowerCenter);
    text.SetAlpha(0);
    return text;
}

} // namespace

Sprite IntroComicOnFirstLaunch::LoadComicSprite()
{
    // Both names are tried as sprites before either is tried as a texture, so a sprite "Intro"
    // wins over a texture "intro".
    for (const char* name : ResourceNames)
        if (const auto sprite = Resources::Find<Sprite>(name))
            return *sprite;
    for (const char* name : ResourceNames)
        if (auto texture = Resources::Find<Texture>(name))
            return Sprite(std::move(texture));
    return {};
}

void IntroComicOnFirstLaunch::MarkShown()
{
    Preferences::SetInt(ShownKey, 1);
    Preferences::Save();
}

void IntroComicOverlay::Initialize(Sprite comicSprite)
{
    RectTransform& cover = RectTransform::Create("Background", AddCanvas().Object());
    cover.Stretch();
    SceneObject& background = cover.Object();
    background.Add<Image>().SetColor(Colors::Black);
    button = background.Add<Button>();
    // The button is the whole background and holds the picture, so shrinking when pressed or
    // greying while disabled would affect the entire overlay.
    button->pressedScale = 1;
    button->greyWhenDisabled = false;
    button->SetInteractable(false);
    button->OnClick.Subscribe(*this, &IntroComicOverlay::OnClicked);

    AddComic(background, std::move(comicSprite));
    tapToContinue = AddTapHint(background);
    Tweens::DelayedCall(
        *this, DismissDelaySeconds, [this] { AllowDismiss(); }, Clock::Unscaled);
}

RectTransform& IntroComicOverlay::AddCanvas()
{
    RectTransform& rect = RectTransform::Create("Canvas", Object());
    auto& scaler = rect.Object().Add<CanvasScaler>();
    scaler.mode = CanvasScaler::Mode::MatchWidthOrHeight;
    scaler.match = 0.5f;
    rect.Object().Add<Canvas>(CanvasMode::Screen, TopmostOrder).FitToScreen();
    canvasGroup = rect.Object().Add<CanvasGroup>();
    canvasGroup->interactable = false;
    return rect;
}

void IntroComicOverlay::AllowDismiss()
{
    canvasGroup->interactable = true;
    button->SetInteractable(true);
    tapToContinue->SetAlpha(1);
}

void IntroComicOverlay::OnClicked()
{
    // Turning input off at once keeps a second tap from starting another fade, and lets taps
    // through to what lies beneath while the overlay fades.
    canvasGroup->blocksRaycasts = false;
    canvasGroup->interactable = false;
    Tweens::Fade(*canvasGroup, 0, FadeOutSeconds).SetEase(Ease::Linear).Unscaled().OnComplete([this] {
        Object().Destroy();
    });
}

} // namespace Vardello::UI
