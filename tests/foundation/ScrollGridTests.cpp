/*
 * Fills scroll grids with whole numbers and checks which indices have views and where those views
 * stand. The usual grid has a viewport of 600 x 400 and cells of 100 x 100 with gaps of 4, so rows
 * and columns repeat every 104 units. Visible maps an index to its view, and Window and PlaceOf
 * read the range and the positions from it. Scrolling and resizing take effect in a later frame,
 * so a Step or RunFor stands between such a change and its check.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/ui/GridScroll.h"
#include "foundation/ui/LayoutGroupDrivenSize.h"
#include "support/EngineTest.h"

#include <numeric>

namespace Vardello {
namespace {

/// Refuses negative numbers.
struct NumberView : GridItemView<int> {
    // A refused record leaves number as it was, because the exception comes before the assignment.
    void OnBind(const int& record) override { number = record >= 0 ? record : throw std::range_error("negative"); }
    void OnUnbind() override { number.reset(); }

    std::optional<int> number;
};

/// A view of 100 x 100.
template <class View>
Template Cell(std::string name)
{
    return {std::move(name), [](SceneObject& root) { root.Add<View>().Rt(); }};
}

std::vector<int> Numbers(int count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class ScrollGridTest : public Testing::EngineTest {
protected:
    /// A grid of NumberViews with a viewport of 600 x 400.
    template <class Grid>
    static Grid& MakeGrid()
    {
        // Created inactive, so that the content and the template are in place before the grid
        // becomes active.
        SceneObject& object = SceneObject::CreateInactive("Grid");
        Grid& grid = object.Add<Grid>();
        grid.Rt().SetSizeDelta({600, 400});
        grid.content = RectTransform::Create("Content", object);
        grid.itemViewTemplate = Cell<NumberView>("Number");
        object.SetActive(true);
        return grid;
    }

    static std::pair<int, int> Window(const BaseScrollGrid& grid)
    {
        // The lowest and highest index that have a view, so the grid must show at least one. In a
        // grid that culls both axes, some indices in between have none.
        return {grid.Visible().begin()->first, grid.Visible().rbegin()->first};
    }

    static Vec2 PlaceOf(const BaseScrollGrid& grid, int index)
    {
        return grid.Visible().at(index)->Rt().AnchoredPosition();
    }
};

TEST_F(ScrollGridTest, ScrollingRebindsAFixedSetOfViews)
{
    auto& grid = MakeGrid<VerticalGridScroll>();
    grid.Fill(Numbers(498));
    // Five columns fit, as 5 * 104 - 4 = 516 and a sixth would need 620. The 498 cells then take
    // 100 rows, with no gap after the last.
    EXPECT_EQ(grid.content->SizeDelta(), Vec2(600, 100 * 104 - 4));
    EXPECT_EQ(Window(grid), std::pair(0, 29));
    const std::size_t objects = Scenes::ObjectCount();

    grid.ScrollToIndex(250, true);
    RunFor(0.5f);
    // Index 250 begins row 50. Its middle lies at 50 * 104 + 50, and taking off half the viewport,
    // 200, centres it at 5050.
    EXPECT_NEAR(grid.content->AnchoredPosition().y, 50 * 104 + 50 - 200, 1);
    // Six rows have views, 48 to 53, just as rows 0 to 5 had at the top.
    EXPECT_EQ(Window(grid), std::pair(240, 269));
    EXPECT_EQ(PlaceOf(grid, 251), Vec2(104, -50 * 104));
    EXPECT_EQ(grid.Visible().at(251)->Object().Get<NumberView>().number, 251);
    EXPECT_EQ(Scenes::ObjectCount(), objects);

    grid.Fill(Numbers(23));
    // Now there are 5 rows, 516 high, so the content can scroll by no more than 116. That puts row
    // 0 out of view, and the window begins with index 5.
    EXPECT_EQ(Window(grid), std::pair(5, 22));
    grid.UnFill();
    EXPECT_THAT(grid.content->Object().Children(), ::testing::IsEmpty());
    EXPECT_EQ(grid.content->AnchoredPosition(), Vec2());
}

TEST_F(ScrollGridTest, AGridFilledAgainAndScrolledBackToWhereItWasShowsTheCellsThere)
{
    auto& grid = MakeGrid<VerticalGridScroll>();
    grid.Fill(Numbers(60));
    grid.ScrollToNormalized(0.5f);
    Step();
    const std::pair<int, int> middle = Window(grid);
    // At the very top the rest of the test would prove nothing.
    ASSERT_GT(middle.first, 0);

    grid.UnFill();
    // The second fill leads to the same range as the first. A grid that still took that range for
    // shown would create no views.
    grid.Fill(Numbers(60));
    grid.ScrollToNormalized(0.5f);
    Step();
    EXPECT_EQ(Window(grid), middle);
}

TEST_F(ScrollGridTest, RowsAreAlignedOneByOneAndFollowAResize)
{
    auto& grid = MakeGrid<VerticalGridScroll>();
    grid.childAlignment = Align::UpperCenter;
    grid.padding = {.left = 10, .right = 10, .top = 7};
    grid.Fill(Numbers(7));
    // The padding leaves 580, and a full row is 516 wide: 10 + (580 - 516) / 2 = 42. The second
    // row holds two cells, 204 wide, and so starts at 10 + 188 = 198.
    EXPECT_EQ(PlaceOf(grid, 0), Vec2(42, -7));
    EXPECT_EQ(PlaceOf(grid, 5), Vec2(198, -111));
    EXPECT_EQ(grid.GetNormalizedPositionForIndex(6), 1);

    grid.Rt().SetSizeDelta({224, 400});
    Step();
    // A width of 224 less the padding leaves 204, room for two columns. Index 5 moves to row 2,
    // column 1: x is 10 + 104, and y is 7 + 208 downwards.
    EXPECT_EQ(PlaceOf(grid, 5), Vec2(114, -215));
}

TEST_F(ScrollGridTest, HorizontalGridRunsByColumnsAndTwoWayGridCullsBothAxes)
{
    auto& sideways = MakeGrid<HorizontalGridScroll>();
    sideways.childAlignment = Align::MiddleCenter;
    sideways.Fill(Numbers(4));
    // Three cells fit into a column. Index 1 is the middle one of the first, and index 3 stands
    // alone in the second, so both end up centred at the same height.
    EXPECT_EQ(PlaceOf(sideways, 1), Vec2(198, -150));
    EXPECT_EQ(PlaceOf(sideways, 3), Vec2(302, -150));
    sideways.Fill(Numbers(60));
    // Index 30 is in column 10 of 20. Centring it needs 10 * 104 + 50 - 300 = 790 of the 2076 -
    // 600 = 1476 that can be scrolled, which is 0.5352 to four places.
    EXPECT_EQ(sideways.GetNormalizedPositionForIndex(30), 0.5352f);

    auto& both = MakeGrid<GridScroll>();
    both.SetFixedColumns(20);
    both.Fill(Numbers(400));
    both.content->SetAnchoredPosition({-210, 105});
    Step();
    // The offset hides two columns and one row, so the first index is 1 * 20 + 2. The last is row
    // 6, column 9, giving 6 rows of 8 views.
    EXPECT_EQ(Window(both), std::pair(22, 129));
    EXPECT_EQ(both.Visible().size(), 6u * 8u);
}

TEST_F(ScrollGridTest, SizeAndTemplatesOfOneFillDoNotOutlastIt)
{
    auto& grid = MakeGrid<VerticalGridScroll>();
    grid.emptyItemViewTemplate = Cell<EmptyView>("Empty");
    grid.fakeLastElementsCount = 1;
    const auto nameAt = [&](int index) { return grid.Visible().at(index)->Object().Name(); };

    // An empty Template from the chooser falls back to the grid's own, so index 0 is a "Number".
    // Index 2 is the extra cell after the records and takes the empty template.
    grid.Fill(Numbers(2), ViewSize::StretchX(),
              [](int number) { return number ? Cell<NumberView>("Odd") : Template(); });
    EXPECT_EQ(nameAt(0) + nameAt(1) + nameAt(2), "NumberOddEmpty");
    EXPECT_EQ(grid.Visible().at(0)->Rt().Size(), Vec2(600, 100));
    grid.Fill(Numbers(2), ViewSize::Fixed(150, 50));
    EXPECT_EQ(PlaceOf(grid, 1), Vec2(154, 0));

    // Without a size or a chooser, the grid must return to its own template and to the size of 100
    // x 100.
    grid.Fill(Numbers(2));
    EXPECT_EQ(nameAt(1), "Number");
    EXPECT_EQ(grid.Visible().at(0)->Size(), ViewSize::Fixed(100, 100));
    EXPECT_EQ(PlaceOf(grid, 1), Vec2(104, 0));
}

TEST_F(ScrollGridTest, FailedBindLeavesItsCellEmptyAndOnlyTheVerticalGridGivesUp)
{
    int failures = 0;
    Log::OnMessage().Subscribe(scope, [&](Log::Level, std::string_view message) {
        failures += message == "[GridScroll] Bind failed at idx=1: negative";
    });
    const auto failuresOf = [&](BaseScrollGrid& grid) {
        failures = 0;
        grid.Fill(std::vector{0, -1, 2});
        // Gives the grid a further chance to bind the failed cell, which tells the two kinds
        // apart.
        Step();
        // The view whose bind failed must not stay behind in the content.
        EXPECT_EQ(grid.content->Object().Children().size(), 2u);
        return failures;
    };

    EXPECT_EQ(failuresOf(MakeGrid<VerticalGridScroll>()), 1);
    // The horizontal grid tries the cell again, so it logs the failure more than once.
    EXPECT_GT(failuresOf(MakeGrid<HorizontalGridScroll>()), 1);
}

TEST_F(ScrollGridTest, BadTemplatesAreReportedAndADestroyedGridLeavesThePoolUsable)
{
    ExpectError("Item template is null");
    ExpectError("Instantiated template 'Bare' has no BaseView component.");
    auto& grid = MakeGrid<VerticalGridScroll>();
    // The first two sources cannot give a view. The last one can, which shows that the grid still
    // works after the errors.
    for (const Template& source : {Template(), Template("Bare", [](SceneObject&) {}), Cell<NumberView>("Number")}) {
        grid.itemViewTemplate = source;
        grid.Fill(Numbers(3));
    }
    // Destroyed while its views are still shown, the case in which a pool could be left holding
    // dead objects for the next grid.
    grid.Object().DestroyNow();
    Step();

    auto& next = MakeGrid<VerticalGridScroll>();
    next.Fill(Numbers(3));
    EXPECT_EQ(next.Visible().size(), 3u);
}

TEST_F(ScrollGridTest, DrivenSizeTakesOnlyTheHeightOfAColumn)
{
    SceneObject& section = SceneObject::Create("Section");
    auto& driven = section.Add<LayoutGroupDrivenSize>();
    driven.Rt().SetSizeDelta({300, 10});
    driven.layoutRoot = RectTransform::Create("Column", section);
    driven.layoutRoot->Object().Add<VerticalLayoutGroup>().spacing = 5;
    RectTransform::Create("First", driven.layoutRoot->Object());
    RectTransform::Create("Second", driven.layoutRoot->Object());

    Step();
    // The height is that of two children of 100 with a spacing of 5. The width stays at the 300
    // that was set.
    EXPECT_EQ(driven.Rt().Size(), Vec2(300, 205));
}

} // namespace
} // namespace Vardello
