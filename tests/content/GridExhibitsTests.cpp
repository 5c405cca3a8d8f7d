#include "content/ui/GridExhibits.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace Vardello::Content {
namespace {

using GridExhibitsTest = Testing::EngineTest;

TEST_F(GridExhibitsTest, EachGridScrollsUnderAFingerRefillsAndCloses)
{
    std::vector<Exhibit> exhibits;
    AddGridExhibits(SceneObject::Create("Workshop"), exhibits);
    const std::tuple<const char*, const char*, Vec2> plays[] = {{"VerticalGrid", "4 wide", {0, 700}},
                                                                {"HorizontalGrid", "3 high", {-450, 0}},
                                                                {"BiGrid", "6 wide", {-120, 700}}};
    ASSERT_EQ(exhibits.size(), std::size(plays));
    for (const Exhibit& exhibit : exhibits) {
        const auto& [grid, preset, drag] = plays[&exhibit - exhibits.data()];
        exhibit.open();
        Step();
        ui.Tap(preset);
        ui.Drag(grid, drag);
        Screenshot(grid);
        for (SceneObject* tile : ui.FindAll("GridTestItem"))
            EXPECT_NE(tile->FindInChildren<Text>()->GetText(), "0") << grid;

        ui.Tap("11 items");
        RunFor(0.5f);
        EXPECT_EQ(ui.FindAll("GridTestItem").size(), 11u) << grid;
        ui.Tap("Close");
        EXPECT_FALSE(ui.IsVisible(grid));
    }
}

} // namespace
} // namespace Vardello::Content
