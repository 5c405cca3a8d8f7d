/*
 * Checks when a building shows its popup and what it tells the map and popup windows. One
 * recording component stands behind both services, which are set before the building is made. The
 * test then moves characters into and out of the trigger area, lets a few frames pass so that the
 * overlap is noticed, and reads the popup flag and the log.
 */
#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/units/world/Construction.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using Constructions::Construction;

/// Stands in for the minimap and the popup window, noting what reaches them.
struct Windows final : Engine::Component, IMapElementsHost, Constructions::IConstructionPopups {
    void Create(IMapElement& element) override { log.push_back("map+" + element.MapItemKey()); }
    void Remove(IMapElement& element) override { log.push_back("map-" + element.MapItemKey()); }
    void AddPopup(Construction& construction) override { log.push_back("popup+" + construction.constructionKey); }
    void RemovePopup(Construction& construction) override { log.push_back("popup-" + construction.constructionKey); }
    // One log for both windows, so that a test can check the order of calls across them.
    std::vector<std::string> log;
};

class ConstructionTest : public LegacyModelsTest {
protected:
    static Construction& MakeConstruction(std::string key)
    {
        // Kept inactive until the key and the trigger are set, so that the building has both when
        // it is activated.
        auto& object = Engine::SceneObject::CreateInactive("Bed");
        auto& construction = object.Add<Construction>();
        construction.constructionKey = std::move(key);
        auto& area = object.Add<Engine::BoxCollider>(Engine::Vec3(4, 2, 4));
        area.isTrigger = true;
        construction.trigger = &area;
        object.SetActive(true);
        return construction;
    }

    static Engine::SceneObject& MakeWalker(bool player, Engine::Vec3 position)
    {
        auto& object = Engine::SceneObject::CreateInactive(player ? "Player" : "Stranger");
        object.SetPosition(position);
        object.Add<Engine::CapsuleCollider>();
        object.Add<Engine::Character>().SetPlayer(player);
        object.SetActive(true);
        return object;
    }
};

TEST_F(ConstructionTest, APopupShowsWhileOnlyThePlayerStandsInTheAreaAndTheWindowsHearOfTheBuilding)
{
    StartRoot();
    auto& windows = Engine::SceneObject::Create("Windows").Add<Windows>();
    Utils::Service<IMapElementsHost>::Set(&windows);
    Utils::Service<Constructions::IConstructionPopups>::Set(&windows);
    Construction& bed = MakeConstruction("bed");
    Engine::SceneObject& stranger = MakeWalker(false, {10, 0, 0});
    Engine::SceneObject& player = MakeWalker(true, {10, 0, 5});
    Step();
    EXPECT_EQ(bed.MapItemKey(), "bed_mark");
    EXPECT_THAT(windows.log, testing::ElementsAre("popup+bed", "map+bed_mark"));

    // Inside the area but not the player: this tells an occupied area from one that the player
    // occupies.
    stranger.SetPosition({0, 0, 0});
    RunFor(0.1f);
    EXPECT_FALSE(bed.ShowPopup());
    player.SetPosition({0.5f, 0, 0});
    RunFor(0.1f);
    EXPECT_TRUE(bed.ShowPopup());
    player.SetPosition({10, 0, 5});
    RunFor(0.1f);
    EXPECT_FALSE(bed.ShowPopup());

    bed.Object().DestroyNow();
    // The building leaves in the reverse order of its arrival, the map mark first and then the
    // popup, and does so within DestroyNow, as no frame runs before this check.
    EXPECT_THAT(windows.log, testing::ElementsAre("popup+bed", "map+bed_mark", "map-bed_mark", "popup-bed"));
}

TEST_F(ConstructionTest, WithoutWindowsABuildingHasNobodyToTell)
{
    StartRoot();
    Construction& gym = MakeConstruction("gym");
    Step();
    // With a map host the key became "bed_mark" in the test above. No service is set in this one,
    // so it stays empty, and the destruction below has to cope without windows too.
    EXPECT_EQ(gym.MapItemKey(), "");
    gym.Object().DestroyNow();
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
