/*
 * Checks where anchors, parents and layout groups put rectangles, and that settled layouts do not
 * cause needless work. Most tests change the tree, let frames pass with `Step` so that the layout
 * catches up, and compare screen rectangles; `Layout::RebuildNow` gives a result without waiting
 * for a frame.
 */
#include "CanvasTest.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Engine {
namespace {

using LayoutTest = Testing::CanvasTest;

TEST_F(LayoutTest, AnchorsFollowTheScaledScreen)
{
    canvas->Add<CanvasScaler>().referenceResolution = {1000, 2000};
    auto& bar = RectTransform::Create("Bar", *canvas);
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({20, -200}, {-20, 0});
    int resizes = 0;
    bar.OnResized.Subscribe(scope, [&] { ++resizes; });

    // The scale is the smaller of the two ratios to the reference: 500 / 1000 = 0.5 against 1200 /
    // 2000 = 0.6 here, and 1000 / 2000 = 0.5 against 2 on the second screen. The 200 units of
    // height are therefore 100 pixels both times.
    Screen::SetSize({500, 1200});
    Step();
    ExpectOnScreenAt(bar, {10, 1100, 480, 100});
    Screen::SetSize({2000, 1000});
    Step(2);
    ExpectOnScreenAt(bar, {10, 900, 1980, 100});
    // Sizes count in canvas units. The first screen leaves the bar 500 / 0.5 - 40 = 960 wide, as
    // it was; only the second makes it 2000 / 0.5 - 40 = 3960.
    EXPECT_EQ(resizes, 1);
    // Local points count from the bar's middle at (1000, 950): 10 and 50 pixels away at a scale of
    // 0.5 are 20 and 100 units.
    EXPECT_EQ(bar.ScreenToLocal({1010, 1000}), Vec2(20, 100));
}

TEST_F(LayoutTest, AMoveThroughTheObjectHoldsAndANewParentKeepsThePoseAskedFor)
{
    auto& left = AddImage(*canvas, "Left", {0, 0, 200, 200});
    auto& right = AddImage(*canvas, "Right", {500, 0, 400, 400});
    auto& item = AddImage(left.Object(), "Item", {0, 0, 20, 20});

    // Keeping the local pose moves the item along with its new parent, here by 500.
    item.Object().SetParent(&right.Object(), Keep::LocalPose);
    ExpectOnScreenAt(item, {500, 0, 20, 20});
    // The position is that of the item's middle, so a 20 unit square at (560, 60) has its corner
    // at (550, 50).
    item.Object().SetPosition({560, 60, 0});
    EXPECT_EQ(item.AnchoredPosition(), Vec2(60, 60));
    item.Object().SetParent(&left.Object(), Keep::WorldPose);
    ExpectOnScreenAt(item, {550, 50, 20, 20});

    // The anchored position is the middle too: 10 puts the left edge at 0.
    Tweens::AnchoredPositionX(item, 10, 0.1f);
    RunFor(0.2f);
    ExpectOnScreenAt(item, {0, 50, 20, 20});
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndSkipsWhatIsHiddenOrIgnored)
{
    SceneObject& row = AddImage(*canvas, "Row", {0, 0, 1000, 200}).Object();
    auto& group = row.Add<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.padding = {20, 20, 0, 0};
    group.childAlignment = Align::MiddleLeft;
    auto& fixed = AddImage(row, "Fixed", {0, 0, 100, 100});
    auto& capped = AddImage(row, "Capped", {0, 0, 0, 50});
    auto& rest = AddImage(row, "Rest", {});
    auto& badge = AddImage(row, "Badge", {5, 5, 10, 10});
    auto& cappedElement = capped.Object().Add<LayoutElement>();
    cappedElement.width = Sizing::Fill;
    cappedElement.maxSize.x = 200;
    auto& restElement = rest.Object().Add<LayoutElement>();
    restElement.width = restElement.height = Sizing::Fill;
    badge.Object().Add<LayoutElement>().ignoreLayout = true;

    // Padding, two gaps and the fixed child leave 1000 - 40 - 20 - 100 = 840. An even share would
    // be 420, but the capped child stops at 200 and the other takes the remaining 640.
    Step();
    ExpectOnScreenAt(fixed, {20, 50, 100, 100});
    ExpectOnScreenAt(capped, {130, 75, 200, 50});
    ExpectOnScreenAt(rest, {340, 0, 640, 200});
    ExpectOnScreenAt(badge, {5, 5, 10, 10});

    // A hidden child gives up its gap as well as its width: 1000 - 40 - 10 - 300 = 650.
    capped.Object().SetActive(false);
    fixed.SetSizeDelta({300, 100});
    Step();
    ExpectOnScreenAt(rest, {330, 0, 650, 200});
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextAndThenRests)
{
    auto& column = AddImage(*canvas, "Column", {0, 0, 300, 0});
    column.Object().Add<VerticalLayoutGroup>().padding = {0, 0, 10, 10};
    column.Object().Add<LayoutElement>().height = Sizing::Fit;
    SceneObject& label = RectTransform::Create("Label", column.Object()).Object();
    auto& text = label.Add<Text>("one", TextFormat{.size = 50, .wrap = true, .lineHeight = 1});
    auto& element = label.Add<LayoutElement>();
    element.width = Sizing::Fill;
    element.height = Sizing::Fit;
    Layout::RebuildNow(column.Object());
    // One line of 50 and a padding of 10 above and below make 70; three wrapped lines make 170.
    EXPECT_FLOAT_EQ(column.Size().y, 70);

    text.SetText("wrapped wrapped wrapped");
    Step();
    EXPECT_FLOAT_EQ(column.Size().y, 170);

    int builds = 0;
    text.OnMeshBuilt.Subscribe(scope, [&] { ++builds; });
    // Setting the same text again and changing only the alpha must not rebuild the mesh, though it
    // is asked for in each frame.
    for (int frame = 0; frame < 3; ++frame) {
        text.SetText("wrapped wrapped wrapped");
        text.SetAlpha(0.1f * frame);
        Step();
        text.Mesh();
    }
    EXPECT_EQ(builds, 1);
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit)
{
    auto& area = AddImage(*canvas, "Grid", {0, 0, 350, 400});
    auto& grid = area.Object().Add<GridLayoutGroup>();
    grid.spacing = {10, 20};
    for (int i = 0; i < 4; ++i)
        AddImage(area.Object(), "Cell", {});
    auto& last = AddImage(area.Object(), "Last", {});
    // Three columns of 100 with gaps of 10 need 320 of the 350 units; a fourth would need 430. The
    // fifth cell is thus the second of row two, its top 120 below the area's top. Two rows and
    // their gap prefer a height of 220.
    Step();
    ExpectOnScreenAt(last, {110, 180, 100, 100});
    EXPECT_FLOAT_EQ(Layout::PreferredSize(area, RectAxis::Vertical), 220);
}

} // namespace
} // namespace Engine
