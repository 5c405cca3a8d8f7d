#include "engine/camera/VirtualCamera.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/world/Construction.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;

/// The older hero in the first camp's ring, where its punks come for him, while a window covers the fight.
class LegacyCoveredPlayTest : public Testing::GameTest {
protected:
    static Scripts::Units::Player& Hero() { return Scripts::Utils::Service<Scripts::Units::Player>::Require(); }
    /// Puts him in the ring and waits for the first blow to land.
    void StandInTheFirstCamp()
    {
        const Vec3 camp = Scenes::FindAll<Scripts::Spawners::Spawner>().front()->Object().Position();
        Character::Player()->Motion().Warp(camp + Vec3(1, 0, 1));
        Scripts::Utils::Service<Scripts::Cameras::MainCamera>::Require().virtualCamera->Snap();
        const double whole = Hero().Health();
        ASSERT_TRUE(RunUntil([&] { return Hero().Health() < whole; }, 20)) << "the punks fight him";
    }
};

// Each window of the HUD's menu covers the fight: while it is open his health holds, whatever was on its way; once it
// is shut, the fight he comes back to goes on.
TEST_F(LegacyCoveredPlayTest, NoBlowReachesTheHeroWhileAWindowOfTheMenuCoversTheFight)
{
    Launch("legacy");
    for (const std::string_view window : {"UnitStats", "Inventory"}) {
        StandInTheFirstCamp();
        ui.Tap(fmt::format("LegacyMainWindow/{}", window == "UnitStats" ? "Stats" : window));
        const std::string close = fmt::format("Legacy{}Window/Close", window);
        ASSERT_TRUE(RunUntil([&] { return ui.IsVisible(close); }, 1)) << window;
        const double covered = Hero().Health();
        RunFor(8);
        EXPECT_EQ(Hero().Health(), covered) << window;
        ui.Tap(close);
        ASSERT_TRUE(RunUntil([&] { return Hero().Health() < covered; }, 20)) << "the fight goes on after " << window;
        Hero().SetHealth(Hero().MaxHealth());
    }
}

// At the gym's door, where its bench's area begins, the hero is offered one thing at a time: the bench's training
// covers the play, and the building's card waits behind it until the offer is shut.
TEST_F(LegacyCoveredPlayTest, ABuildingsCardStepsBackWhileAStationsOfferCoversThePlay)
{
    Launch("legacy");
    for (const auto* building : Scenes::FindAll<Scripts::Constructions::Construction>())
        if (building->constructionKey == "gym")
            Character::Player()->Motion().Warp(building->trigger->Object().Position());
    Scripts::Utils::Service<Scripts::Cameras::MainCamera>::Require().virtualCamera->Snap();
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("LegacyHomePopup/Content/Open"); }, 2));
    ::TrainingBase::Get("gym")->OnInteract();
    RunFor(0.5f);
    EXPECT_TRUE(ui.IsVisible("LegacyTrainingsPopup/Start"));
    EXPECT_FALSE(ui.IsVisible("LegacyHomePopup/Content/Open"));
    Screenshot("legacy_gym_offer_alone_540");
    ui.Tap("LegacyTrainingsPopup/Close");
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("LegacyHomePopup/Content/Open"); }, 1));
    EXPECT_TRUE(ui.CanReach(ui.Get("LegacyHomePopup/Content/Open")));
}

} // namespace
} // namespace Vardello::Content
