/*
 * Checks the behaviour of canvas groups, sliders, raw images, the canvas scaler and forced layout
 * through their public state and events. Handlers count or record what they are told, so the tests
 * see repeated or missing notices as well as wrong values. Tweens are run with `RunFor`, while
 * setters are checked at once without a frame.
 */
#include "CanvasTest.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using WidgetTest = Testing::CanvasTest;

TEST_F(WidgetTest, AGroupFadesOnUnscaledTimeAndSwitchesOffTouchWhileStillBlockingIt)
{
    SceneObject& window = AddImage(*canvas, "Window", {0, 0, 400, 400}).Object();
    auto& group = window.Add<CanvasGroup>();
    int clicks = 0, refusals = 0;
    auto& button = AddImage(window, "Button", {0, 0, 200, 200}).Object().Add<Button>();
    button.OnClick.Subscribe(scope, [&] { ++clicks; });
    button.OnRefusedClick.Subscribe(scope, [&] { ++refusals; });

    group.interactable = false;
    ui.Tap("Button");
    EXPECT_EQ(clicks, 0);
    // A group that is not interactable still stops the touch, so it does not fall through to what
    // lies beneath.
    EXPECT_EQ(Pointers::ObjectAt({100, 100}), &ui.Get("Button"));
    group.interactable = true;
    ui.Tap("Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 0) << "a group that forbids touch gives no answer";
    button.SetInteractable(false);
    ui.Tap("Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 1) << "a greyed button answers, so that the game can say why";
    button.SetInteractable(true);

    Time::SetPaused(true);
    // With time paused, only an unscaled tween moves. After 0.1 of 0.125 seconds the ease has
    // covered about 0.96 of the way, so a little alpha is left; the next 0.1 seconds finish it.
    Tweens::Fade(group, 0, 0.125f).SetEase(Ease::OutQuad).Unscaled();
    RunFor(0.1f);
    EXPECT_GT(group.Alpha(), 0);
    RunFor(0.1f);
    EXPECT_EQ(group.Alpha(), 0);
    Time::SetPaused(false);
}

TEST_F(WidgetTest, ASliderClampsRoundsAndTellsOfEachChangeOnce)
{
    auto& slider = AddImage(*canvas, "Slider", {0, 0, 400, 50}).Object().Add<Slider>();
    Image& fill = AddImage(slider.Object(), "Fill", {0, 0, 400, 50}).Object().Get<Image>();
    fill.SetFill(FillMethod::Horizontal);
    slider.fill = fill;
    std::vector<float> heard;
    slider.OnValueChanged.Subscribe(scope, [&](float value) { heard.push_back(value); });

    // The repeated value is not reported, and 7 is clamped to the upper end of the range, 1.
    slider.SetValue(0.25f);
    slider.SetValue(0.25f);
    slider.SetValue(7);
    EXPECT_THAT(heard, ElementsAre(0.25f, 1.f));
    EXPECT_EQ(fill.FillAmount(), 1);
    // The value stays 1 while the range grows, so the fill falls to a tenth without the value
    // having changed.
    slider.SetRange(0, 10);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.1f);
    slider.wholeNumbers = true;
    slider.SetValue(2.6f);
    EXPECT_EQ(slider.Value(), 3);

    heard.clear();
    // The tween passes through fractions from 3 down to 0, but with rounding only the steps to 2,
    // 1 and 0 are changes to report.
    Tweens::SliderValue(slider, 0, 0.2f);
    RunFor(0.3f);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(fill.FillAmount(), 0);
    EXPECT_THAT(heard, ElementsAre(2.f, 1.f, 0.f));
}

TEST_F(WidgetTest, ARawImageShowsTheUvRectangleOfItsTexture)
{
    auto& image = RectTransform::Create("Picture", *canvas).Object().Add<RawImage>();
    image.Rt().SetSizeDelta({100, 100});
    image.SetUvRect({0.5f, 0.25f, 0.25f, 0.125f});
    image.SetTexture(std::make_shared<Texture>(Vec2i(256, 256)));
    ASSERT_EQ(image.Mesh().quads.size(), 1u);
    // The bounds start inside out, with the minimum at 1 and the maximum at 0, so that the first
    // corner sets both.
    Rect uv = Rect::FromMinMax(Vec2(1), Vec2(0));
    for (const UiVertex& corner : image.Mesh().quads[0].corners)
        uv = Rect::FromMinMax(glm::min(uv.Min(), corner.uv), glm::max(uv.Max(), corner.uv));
    EXPECT_EQ(uv, (Rect{0.5f, 0.25f, 0.25f, 0.125f}));
    // Without a texture the image must leave no quad behind.
    image.SetTexture(nullptr);
    EXPECT_TRUE(image.Mesh().quads.empty());
}

TEST_F(WidgetTest, TheScalerIsConstantOrFollowsTheScreenAgainstItsReference)
{
    auto& scaler = canvas->Add<CanvasScaler>();
    scaler.mode = CanvasScaler::Mode::Constant;
    scaler.constantScale = 1.5f;
    EXPECT_EQ(scaler.ScaleFactor(), 1.5f);

    scaler.mode = CanvasScaler::Mode::MatchWidthOrHeight;
    scaler.referenceResolution = {1920, 1080};
    scaler.match = 0.5f;
    // A match of a half multiplies the square roots of both ratios. For 960 x 2160 these ratios
    // are 0.5 and 2, which cancel out to 1 where a plain average would give 1.25; for 1000 x 1000
    // the root of 0.5208 x 0.9259 is 0.6944.
    const std::pair<Vec2, float> screens[] = {
        {{1920, 1080}, 1}, {{3840, 2160}, 2}, {{960, 2160}, 1}, {{1000, 1000}, 0.6944f}};
    for (const auto& [screen, factor] : screens) {
        Screen::SetSize(screen);
        EXPECT_NEAR(scaler.ScaleFactor(), factor, 1e-3f) << screen.x << " x " << screen.y;
    }
}

TEST_F(WidgetTest, AForcedLayoutPlacesAtOnceWhatTheFrameWouldPlaceLater)
{
    SceneObject& row = AddImage(*canvas, "Row", {0, 0, 1000, 100}).Object();
    row.Add<HorizontalLayoutGroup>().spacing = 10;
    // The empty row settles first, so that only the forced rebuild can place the children added
    // after it. No frame runs before the check, and the second image must already stand at 100 +
    // 10.
    Step();
    AddImage(row, "First", {0, 0, 100, 100});
    auto& second = AddImage(row, "Second", {0, 0, 100, 100});
    Layout::RebuildNow(row);
    ExpectOnScreenAt(second, {110, 0, 100, 100});
}

} // namespace
} // namespace Engine
