#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "legacy/units/world/Construction.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

using LegacyBuildingScreensTest = Testing::GameTest;

/// The door area of the yard's building.
Vec3 DoorOf(std::string_view key)
{
    for (const auto* building : Scenes::FindAll<::Content::Scripts::Constructions::Construction>())
        if (building->constructionKey == key)
            return building->trigger->Object().Position();
    throw std::logic_error("no such building");
}

/// Someone with the player's flag at the spot that the cameras follow, who notices the doors as the player would.
SceneObject& AddWalker(Vec3 position)
{
    SceneObject& walker = *Scenes::FindByName("PlayerStart");
    walker.SetPosition(position);
    walker.Add<CapsuleCollider>();
    walker.Add<Character>().SetPlayer(true);
    return walker;
}

TEST_F(LegacyBuildingScreensTest, AtTheHomesDoorItsPopupOpensTheHomesWindowByTouchAndItsCloseButtonShutsIt)
{
    Launch("legacy");
    AddWalker(DoorOf("home"));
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

TEST_F(LegacyBuildingScreensTest, TheBedAndTheDoctorShowTheirOffersAtTheirDoors)
{
    Launch("legacy");
    SceneObject& walker = AddWalker(DoorOf("bed"));
    RunFor(1.5f);
    EXPECT_EQ(ui.TextOf("LegacyBedPopup/Content/Header"), "Bed");
    EXPECT_TRUE(ui.CanReach(ui.Get("LegacyBedPopup/Content/Sleep")));
    Screenshot("legacy_yard_bed_540");
    walker.SetPosition(DoorOf("doctor"));
    RunFor(1.5f);
    EXPECT_FALSE(ui.IsVisible("LegacyBedPopup/Content"));
    EXPECT_TRUE(ui.CanReach(ui.Get("LegacyDoctorPopup/Content/Exchange")));
    Screenshot("legacy_yard_doctor_540");
}

} // namespace
} // namespace Vardello::Content
