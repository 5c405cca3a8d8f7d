#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "legacy/units/world/Construction.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

using LegacyBuildingScreensTest = Testing::GameTest;

/// Someone with the player's flag, standing in the door area of the yard's building.
void StandAtTheDoorOf(std::string_view key)
{
    for (const auto* building : Scenes::FindAll<::Content::Scripts::Constructions::Construction>()) {
        if (building->constructionKey != key)
            continue;
        SceneObject& walker = SceneObject::CreateInactive("Walker");
        walker.SetPosition(building->trigger->Object().Position());
        walker.Add<CapsuleCollider>();
        walker.Add<Character>().SetPlayer(true);
        walker.SetActive(true);
        return;
    }
    throw std::logic_error("no such building");
}

TEST_F(LegacyBuildingScreensTest, AtTheHomesDoorItsPopupOpensTheHomesWindowByTouchAndItsCloseButtonShutsIt)
{
    Launch("legacy");
    StandAtTheDoorOf("home");
    RunFor(0.5f);
    EXPECT_FALSE(ui.IsVisible("LegacyBedPopup/Content")) << "the bed's popup waits for the player at the bed";
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        RunFor(0.2f);
        Screenshot(size.x == 540 ? "legacy_yard_home_540" : "legacy_yard_home_1080");
        ui.Tap("LegacyHomePopup/Content/Open");
        RunFor(0.3f);
        EXPECT_EQ(ui.TextOf("LegacyConstructionWindow/TitlePlate/Title"), "Home");
        EXPECT_EQ(ui.TextOf("LegacyConstructionWindow/Building/Level"), "1 / 10 Level");
        Screenshot(size.x == 540 ? "legacy_yard_home_window_540" : "legacy_yard_home_window_1080");
        ui.Tap("LegacyConstructionWindow/Close");
        RunFor(0.3f);
        EXPECT_FALSE(ui.IsVisible("LegacyConstructionWindow/Building"));
    }
}

} // namespace
} // namespace Vardello::Content
