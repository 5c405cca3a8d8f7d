/*
 * Builds a screen of one grid with numbered records and fills it again when a preset changes the
 * layout. Build sets up the objects under an inactive canvas, turns it on and hands over to
 * Refill, which makes the records. ApplyPreset builds only when there is no grid, then fills from
 * the records already there. OnEnable empties a grid left over from before.
 */
#include "foundation/ui/GridTestBuilders.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vardello::Utils::UI::Views {

// An empty value blanks the label; a value of another type than TestItemData makes any_cast throw.
void TestItemView::Bind(const std::any& data)
{
    if (label)
        label->SetText(data.has_value() ? std::to_string(std::any_cast<TestItemData>(data).index) : "");
}

void TestItemView::Unbind(const std::any& /*data*/)
{
    if (label)
        label->SetText("");
}

} // namespace Vardello::Utils::UI::Views

namespace Vardello::Utils::UI::Test {

namespace {

constexpr Color BackgroundColor = Color::Hex(0x1E225E);

} // namespace

template <class Grid>
void GridTestBuilder<Grid>::Build()
{
    CleanUp();
    // Stays inactive until the grid has its viewport, content and template, so that it does not
    // come alive half set up.
    canvas = SceneObject::CreateInactive("GridTestCanvas");
    canvas->Add<RectTransform>();
    canvas->Add<CanvasScaler>();
    canvas->Add<Canvas>(CanvasMode::Screen, sortingOrder);

    RectTransform& rect = RectTransform::Create(gridName, *canvas);
    rect.Stretch();
    // The background also takes the drags that begin between two cells.
    rect.Object().Add<Image>().SetColor(BackgroundColor);
    grid = rect.Object().Add<Grid>();
    grid->viewport = rect;
    grid->content = RectTransform::Create("Content", rect.Object());
    grid->itemViewTemplate = itemTemplate;

    canvas->SetActive(true);
    Refill(count);
}

template <class Grid>
void GridTestBuilder<Grid>::CleanUp()
{
    // The grid is emptied while its canvas still exists, before DestroyNow takes both away.
    if (grid)
        grid->UnFill();
    if (canvas)
        canvas->DestroyNow();
    items.clear();
}

template <class Grid>
void GridTestBuilder<Grid>::Refill(int newCount)
{
    // Leaves count alone: after Refill(20) a preset still shows records 0 to 19, but the next
    // Build goes back to count.
    items.clear();
    for (int index = 0; index < newCount; ++index)
        items.push_back({index});
    if (grid)
        grid->Fill(items);
}

template <class Grid>
void GridTestBuilder<Grid>::ApplyPreset(const std::function<void(Grid&)>& setLayout)
{
    // Build has already filled the grid in its former layout; the Fill below lays the same records
    // out by the new one.
    if (!grid)
        Build();
    grid->spacing = {4, 4};
    grid->padding = {8, 8, 8, 8};
    setLayout(*grid);
    grid->Fill(items);
}

template <class Grid>
void GridTestBuilder<Grid>::OnEnable()
{
    // Without a reference of its own it searches below its object, inactive grids included.
    Grid* found = grid ? grid.Get() : Object().template FindInChildren<Grid>(Inactive::Include);
    if (!found || !found->content)
        return;
    found->UnFill();
    for (SceneObject* leftover : found->content->Object().Children())
        leftover->Destroy();
}

template <class Grid>
void RowGridTestBuilder<Grid>::Preset(Columns layout, float maxRowWidth, int fixedColumns)
{
    // The base depends on Grid, so its method is found only through this. All three values are
    // written, even the zeros that a preset passes for the layouts it does not choose.
    this->ApplyPreset([=](Grid& target) {
        target.columnsLayout = layout;
        target.maxRowWidth = maxRowWidth;
        target.fixedColumns = fixedColumns;
    });
}

void HorizontalGridTestBuilder::Preset(Rows layout, float maxColumnHeight, int fixedRows)
{
    ApplyPreset([=](HorizontalGridScroll& target) {
        target.rowsLayout = layout;
        target.maxColumnHeight = maxColumnHeight;
        target.fixedRows = fixedRows;
    });
}

// The template bodies stand in this source file, so each grid type that others use must be
// instantiated here, or linking fails.
template class GridTestBuilder<GridScroll>;
template class GridTestBuilder<VerticalGridScroll>;
template class GridTestBuilder<HorizontalGridScroll>;
template class RowGridTestBuilder<GridScroll>;
template class RowGridTestBuilder<VerticalGridScroll>;

} // namespace Vardello::Utils::UI::Test
