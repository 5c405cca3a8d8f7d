#pragma once

#include "foundation/ui/GridScroll.h"

namespace Engine {
class Text;
}

namespace Vardello::Utils::UI::Views {

struct TestItemData {
    int index = 0;
};

/// Shows the number of a test record.
class TestItemView : public BaseView, public IGridItemView {
public:
    Ref<Text> label;

    void Bind(const std::any& data) override;
    void Unbind(const std::any& data) override;
};

} // namespace Vardello::Utils::UI::Views

namespace Vardello::Utils::UI::Test {

/// For developers: builds a throw-away screen with one grid of numbered records, to watch it scroll and refill.
/// A preset builds the screen if there is none, sets one layout and fills the grid again.
template <class Grid>
class GridTestBuilder : public Component {
public:
    /// Its root carries a TestItemView.
    Template itemTemplate;
    int count;
    /// Of the canvas that it builds.
    int sortingOrder = 0;

    /// Replaces the screen with a new one.
    void Build();
    /// Removes the screen.
    void CleanUp();
    void Refill(int newCount);
    /// Null while there is no screen.
    Grid* GetGrid() const { return grid; }

protected:
    GridTestBuilder(const char* gridName, int count) : count(count), gridName(gridName) {}

    void ApplyPreset(const std::function<void(Grid&)>& setLayout);

private:
    void OnEnable() override;

    const char* gridName;
    Ref<SceneObject> canvas;
    Ref<Grid> grid;
    std::vector<Views::TestItemData> items;
};

/// The presets of the two grids that run row by row.
template <class Grid>
class RowGridTestBuilder : public GridTestBuilder<Grid> {
public:
    void Preset_FitByViewportWidth() { Preset(Columns::FitByViewportWidth, 0, 0); }
    void Preset_FitByMaxRowWidth_600() { Preset(Columns::FitByMaxRowWidth, 600, 0); }

protected:
    using Columns = RowScrollGrid::ColumnsLayout;
    using GridTestBuilder<Grid>::GridTestBuilder;

    void Preset(Columns layout, float maxRowWidth, int fixedColumns);
};

class GridScrollTestBuilder : public RowGridTestBuilder<GridScroll> {
public:
    GridScrollTestBuilder() : RowGridTestBuilder("BiGrid", 1000) {}

    void Preset_FixedColumns_6() { Preset(Columns::FixedColumns, 0, 6); }
};

class VerticalGridTestBuilder : public RowGridTestBuilder<VerticalGridScroll> {
public:
    VerticalGridTestBuilder() : RowGridTestBuilder("VerticalGrid", 500) {}

    void Preset_FixedColumns_4() { Preset(Columns::FixedColumns, 0, 4); }
    void Preset_FixedColumns_1() { Preset(Columns::FixedColumns, 0, 1); }
};

class HorizontalGridTestBuilder : public GridTestBuilder<HorizontalGridScroll> {
public:
    HorizontalGridTestBuilder() : GridTestBuilder("HorizontalGrid", 500) {}

    void Preset_FitByViewportHeight() { Preset(Rows::FitByViewportHeight, 0, 0); }
    void Preset_FitByMaxColumnHeight_600() { Preset(Rows::FitByMaxColumnHeight, 600, 0); }
    void Preset_FixedRows_3() { Preset(Rows::FixedRows, 0, 3); }

private:
    using Rows = HorizontalGridScroll::RowsLayout;

    void Preset(Rows layout, float maxColumnHeight, int fixedRows);
};

} // namespace Vardello::Utils::UI::Test
