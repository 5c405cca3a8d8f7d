/*
 * Opens each grid exhibit in the workshop through the interface, drags it, changes its item count
 * and closes it again, so the next pass can start from the same menu.
 */
#include "engine/ui/Text.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

using GridExhibitsTest = Testing::GameTest;

TEST_F(GridExhibitsTest, EachGridScrollsUnderAFingerRefillsAndCloses)
{
    Launch("workshop");
    const std::tuple<const char*, const char*, const char*, Vec2> plays[] = {
        {"Vertical grid", "VerticalGrid", "4 wide", {0, 700}},
        {"Horizontal grid", "HorizontalGrid", "3 high", {-450, 0}},
        {"Two-way grid", "BiGrid", "6 wide", {-120, 700}}};
    for (const auto& [exhibit, grid, preset, drag] : plays) {
        ui.Tap("Exhibits");
        RunFor(0.5f);
        ui.Tap("ExhibitList/" + std::string(exhibit));
        Step();
        ui.Tap(preset);
        ui.Drag(grid, drag);
        Screenshot(grid);
        // After the drag no tile may still show item 0: it has scrolled out, and reused tiles must
        // carry their new numbers.
        for (SceneObject* tile : ui.FindAll("GridTestItem"))
            EXPECT_NE(tile->FindInChildren<Text>()->GetText(), "0") << grid;

        ui.Tap("11 items");
        RunFor(0.5f);
        EXPECT_EQ(ui.FindAll("GridTestItem").size(), 11u) << grid;
        ui.Tap(exhibit + std::string("/Close"));
        EXPECT_FALSE(ui.IsVisible(grid));
    }
}

} // namespace
} // namespace Vardello::Content
