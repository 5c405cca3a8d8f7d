/*
 * Exercises the older game content from the player's side: most tests launch the "legacy" scene,
 * move game time on with Step or RunFor, and then read the services, scene objects and on-screen
 * texts that result. Launch has to come first, since the models and the player are reached through
 * services of the running game. Quest-gated NPCs and camps stay out of the searches until their
 * gates are opened or the story reaches them. Tests of saved state call Quit and Relaunch over the
 * same data folder. The last tests need no scene: they feed broken JSON to the checks and compare
 * the error texts.
 */
#include "content/legacy/LegacyConfigs.h"
#include "content/legacy/LegacyMap.h"
#include "content/legacy/LegacyShieldBearer.h"
#include "content/legacy/QuestGate.h"
#include "devtools/console/DevConsole.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/CharacterTestBase.h"
#include "engine/core/Assets.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scripting/Trigger.h"
#include "engine/ui/Icons.h"
#include "foundation/services/LegacyService.h"
#include "foundation/stats/StatBasics.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/util/FloatingNumber.h"
#include "legacy/core/GameData.h"
#include "legacy/core/Initializer.h"
#include "legacy/core/UserDataStatics.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/config/ModelConfigLoader.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestConfigs.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/simple/MinimapModels.h"
#include "legacy/models/stats/StatParameters.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/RefusedTapNote.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/stats/StatViewBases.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingMiniGameView.h"
#include "legacy/ui/trainings/TrainingsPopup.h"
#include "legacy/ui/world/MinimapWindow.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/PlayerHouse.h"
#include "legacy/units/props/PropsSystem.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/InterruptTargetComboState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/systems/UnitFlickerSystem.h"
#include "legacy/units/systems/UnitsSpawnSystem.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Location.h"
#include "legacy/units/world/Npc.h"
#include "support/MessagePackFiles.h"
#include "support/game/GameTest.h"

#include <cctype>
#include <map>

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;
using Scripts::States::UnitStates;

/// Brings on every NPC and camp that waits for a quest, as if the story had reached them.
void OpenEveryQuestGate()
{
    // Only the gated objects are switched on; no quest is started or completed by this. A gate
    // without an object is passed over.
    for (QuestGate* gate : Scenes::FindAll<QuestGate>())
        if (gate->gated)
            gate->gated->SetActive(true);
}

// The search leaves out inactive objects, so NPCs behind a closed gate are missing from the
// result. The order is that of the search, which is why callers compare the keys without regard to
// order.
std::vector<std::string> NpcsInTheWorld()
{
    std::vector<std::string> keys;
    for (const auto* npc : Scenes::FindAll<Scripts::Npcs::Npc>())
        keys.push_back(npc->npcKey);
    return keys;
}

// The fixture launches nothing by itself. A test calls Launch("legacy") before StandBeforeCamp,
// which already needs the scene, the console and the player.
class LegacySceneTest : public Testing::GameTest {
protected:
    /// Opens every gate and stands the player before the first camp that the filter accepts, immortal, so that no
    /// blow floors him however long the fight; null when no camp is accepted.
    Scripts::Spawners::Spawner* StandBeforeCamp(const std::function<bool(const Scripts::Spawners::Spawner&)>& accepts)
    {
        // The gates come first because a camp behind a closed one would not be found by the search
        // below.
        OpenEveryQuestGate();
        Service<DevConsole>::Get()->Run("Immortality");
        // Gives the objects just switched on half a second of game time before a camp is chosen
        // and the player is moved.
        RunFor(0.5f);
        for (Scripts::Spawners::Spawner* camp : Scenes::FindAll<Scripts::Spawners::Spawner>())
            if (accepts(*camp)) {
                auto& player = Scripts::Utils::Service<Scripts::Units::Player>::Require();
                // He is set 1.5 units from the camp's centre towards negative z: a camp at (10, 0,
                // 4) puts him at (10, 0, 2.5).
                player.Character().Motion().Warp(camp->Object().Position() + Vec3(0, 0, -1.5f));
                return camp;
            }
        // The player has not been moved in this case, though the gates are open and the cheat has
        // been run, so callers assert on the result before they go on.
        return nullptr;
    }
};

// Two sessions share one data folder here. The first begins without a save and writes one; the
// second has to load it and write the same tree again.
TEST_F(LegacySceneTest, StartsFromAnEmptyFolderAndComesBackToTheTreeThatItSaved)
{
    Launch("legacy");
    ASSERT_TRUE(Scenes::FindFirst<Scripts::DataModels::Initializer>());
    const auto saveFile = options.dataFolder / "user_data_storage" / "ud_data.dat";
    EXPECT_EQ(Scripts::DataModels::UserDataStatics::UserDataFilePath(), saveFile);
    // A new save holds 50 coins. The cheats test counts on the same start when it expects 1050
    // after adding 1000.
    EXPECT_EQ(Scripts::Utils::Service<Scripts::DataModels::CurrenciesModel>::Require().Get("coin").Amount(), 50);
    for (const char* construction : {"home", "bed", "doctor", "gym"})
        EXPECT_TRUE(Scripts::Utils::Service<Scripts::DataModels::ConstructionsModel>::Require().TryGet(construction))
            << construction;
    EXPECT_TRUE(Scripts::Utils::Service<Scripts::Cameras::MainCamera>::Get());
    EXPECT_TRUE(Scripts::Utils::Service<Scripts::Cameras::FocusCamera>::Get());
    // The point lies one unit above the expected ground, so the sample has to find the mesh below
    // it. The height may be read only once the sample is known to have a value.
    const auto ground = NavMesh::Sample({6, 1, 6}, 2);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->y, 0, 0.05f);
    EXPECT_NO_THROW(Service<DevConsole>::Get()->Variable("Speed Hack")) << "the older entries are in the console";

    RunFor(3);
    // The stored entry is read after Quit, so that it holds the state in which the first session
    // ended.
    Quit();
    const auto saved = Testing::StoredMapEntry(saveFile, "data");
    // Two missing entries would compare equal below, and the round trip would then pass without
    // showing anything.
    ASSERT_FALSE(saved.empty());

    Relaunch();
    // Compared before the second session runs any further, because game time could change the tree
    // and hide a difference made by loading.
    EXPECT_EQ(Testing::StoredMapEntry(saveFile, "data"), saved)
        << "the tree that was loaded is saved again at once, byte for byte";
    // Launch counts as the first session and Relaunch as the second. A value of 1 would mean that
    // the count began anew instead of being loaded.
    EXPECT_EQ(Scripts::Utils::Service<Scripts::DataModels::GameData>::Require().UserStats->SessionsCount->Value(), 2);
    RunFor(1);
}

TEST_F(LegacySceneTest, TheOlderCheatsRunFromTheScenesConsole)
{
    Launch("legacy");
    const DevConsole& console = *Service<DevConsole>::Get();
    // The models are fetched once and read again after the commands, so a command has to change
    // these very objects; replacing them with new ones would not show here.
    auto& coin = Scripts::Utils::Service<Scripts::DataModels::CurrenciesModel>::Require().Get("coin");
    const auto& combos = Scripts::Utils::Service<Scripts::DataModels::CombosModel>::Require();
    const auto& quests = Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require();
    auto& player = Scripts::Utils::Service<Scripts::Units::Player>::Require();

    console.Run("Add All Currencies 1000");
    // The starting 50 coins and the 1000 added.
    EXPECT_EQ(coin.Amount(), 1050);
    console.Run("Immortality");
    EXPECT_TRUE(player.IsImmortal);
    console.Run("Infinity Mana");
    EXPECT_TRUE(player.ComboOwner().IsFreeManaCost());
    console.Variable("Speed Hack").Set(true);
    // Read with no frame in between, so setting the variable has to reach the player's motion at
    // once.
    EXPECT_EQ(player.Character().Motion().linearSpeed, 20);

    // For the presets any growth will do, as their number is not fixed by this test.
    std::size_t combosBefore = combos.All().size();
    console.Run("Give preset combos");
    EXPECT_GT(combos.All().size(), combosBefore);
    // The count is taken again because the presets have just raised it. The next command must add
    // exactly as many combos as the configuration has entries: with 6 held and 10 entries, 16 are
    // expected.
    combosBefore = combos.All().size();
    console.Run("Give all player combos");
    EXPECT_EQ(combos.All().size(), combosBefore + combos.GetConfig().Entries().size());

    // Outside a camp the reset does nothing; inside one it makes the camp refill at its next check.
    console.Run("Reset Current Player Spawner");
    auto* camp = Scenes::FindFirst<Scripts::Spawners::Spawner>();
    ASSERT_TRUE(camp);
    player.Character().Motion().Warp(camp->Object().Position());
    // The player's Spawner is read only after a little game time, so that the camp can notice him
    // after the warp.
    RunFor(0.2f);
    // The reset works on the camp that the player is in. If he were in none, the second run would
    // do nothing, and the check after it would say nothing about the command.
    ASSERT_EQ(player.Spawner.Get(), camp);
    console.Run("Reset Current Player Spawner");
    EXPECT_TRUE(camp->Camp().RefreshDue());

    console.Run("Start All Quests");
    // Starting has to come before "Complete All Active Quests", which reaches only quests that are
    // under way. The first quest stands for the rest in both checks.
    EXPECT_TRUE(quests.All().front()->Started());
    // This command and the next are only run through; no result of theirs is checked.
    console.Run("Reset Energy");
    console.Run("Give All Items");
    console.Run("Complete All Active Quests");
    EXPECT_TRUE(quests.All().front()->IsCompleted());
    console.Run("Clear currencies");
    EXPECT_EQ(coin.Amount(), 0);
    // The game then has to run on for a second with everything that the cheats have changed.
    RunFor(1);
}

TEST_F(LegacySceneTest, EveryConstructionOfTheYardHasItsModelAndADoorThatCanBeReachedOnFoot)
{
    Launch("legacy");
    std::vector<std::string> keys;
    for (const auto* construction : Scenes::FindAll<Scripts::Constructions::Construction>()) {
        keys.push_back(construction->constructionKey);
        EXPECT_TRUE(construction->Model()) << construction->constructionKey;
        // Asserted rather than expected, because the next line reads the trigger's position. A
        // building without a trigger ends the test here.
        ASSERT_TRUE(construction->trigger) << construction->constructionKey;
        const Vec3 door = construction->trigger->Object().Position();
        // The walk begins at the origin. Only a Complete path counts: one that ends short of the
        // door fails as well.
        const NavPath path = NavMesh::CalculatePath({0, 0, 0}, door);
        EXPECT_EQ(path.status, NavPathStatus::Complete) << construction->constructionKey;
        // One unit towards positive z from the building's own position, there must be no walkable
        // mesh within reach. For a building at (5, 0, 5) the sample is taken at (5, 0, 6); finding
        // ground there would mean that the building leaves no hole in the mesh.
        EXPECT_FALSE(NavMesh::Sample(construction->Position() + Vec3(0, 0, 1), 0.5f))
            << construction->constructionKey << " is walked through";
    }
    // The match is exact apart from order, so a missing building, an additional one and a key used
    // twice all fail.
    EXPECT_THAT(keys, ::testing::UnorderedElementsAre("home", "bed", "doctor", "gym"));
}

TEST_F(LegacySceneTest, EveryNpcStandsOnTheMapWithItsModelAndTheHomeBringsThePlayerBack)
{
    Launch("legacy");
    // Without this only the NPCs whose part of the story has come would be looked at.
    OpenEveryQuestGate();
    RunFor(0.5f);
    const auto* location = Scenes::FindFirst<Scripts::Locations::Location>();
    ASSERT_TRUE(location);
    ASSERT_TRUE(location->Model());
    EXPECT_TRUE(location->Model()->IsActive);

    std::vector<std::string> keys;
    for (const auto* npc : Scenes::FindAll<Scripts::Npcs::Npc>()) {
        keys.push_back(npc->npcKey);
        EXPECT_TRUE(npc->Model()) << npc->npcKey;
        EXPECT_TRUE(npc->QuestSign) << npc->npcKey << " has a quest to give and no sign";
        // The location's area is flat, and its second axis is the world's z. An NPC at (4, 0, 6)
        // is looked up at (4, 6).
        const Vec2 ground(npc->Position().x, npc->Position().z);
        EXPECT_TRUE(location->size.Contains(ground)) << npc->npcKey << " is off the map";
        // The goal lies 1.5 units in front of the NPC and not on the spot that he takes up
        // himself. For one at (4, 0, 6) it is (4, 0, 4.5).
        const NavPath path = NavMesh::CalculatePath({0, 0, 2.5f}, npc->Position() + Vec3(0, 0, -1.5f));
        EXPECT_EQ(path.status, NavPathStatus::Complete) << npc->npcKey;
    }
    // These five have to be there, and others may be; the story test further down checks the full
    // cast.
    EXPECT_THAT(keys,
                ::testing::IsSupersetOf({"step_sister", "npc_coach", "npc_dockhand", "npc_fixer", "npc_old_master"}));

    // A walker far from home is set down at the home point when the house's trigger runs for him.
    auto& walker = SceneObject::Create("Walker");
    walker.SetPosition({20, 0, -20});
    auto& character = walker.Add<Character>();
    // One step lets the new character take its place in the scene before the trigger moves it.
    Step();
    const auto* house = Scripts::Utils::Service<Scripts::Utils::PlayerHouse>::Get();
    ASSERT_TRUE(house && house->HomeTeleport());
    // The trigger is run directly with the walker as its subject, so he does not have to walk into
    // its area. He is not the player, which shows that the teleport moves whoever it is given.
    house->HomeTeleport()->Run(&walker);
    Step();
    EXPECT_LT(glm::distance(character.Object().Position(), house->Object().Position()), 0.5f);
}

/// The flat distance from the point to the area of the trigger.
float FlatDistance(Vec3 point, const Collider& area)
{
    // Clamping the point to the box gives the nearest point of the box, and leaving out y makes
    // the distance flat. For a box from (-1, -1) to (2, 2) in x and z, the point (5, 1) has its
    // nearest point at (2, 1) and a distance of 3. A point over the box gives 0. A round area is
    // measured by the box around it, so the result is never larger than the true gap.
    const Bounds bounds = area.WorldBounds();
    const Vec3 nearest = glm::clamp(point, bounds.Min(), bounds.Max());
    return Length(Vec2(point.x, point.z) - Vec2(nearest.x, nearest.z));
}

TEST_F(LegacySceneTest, TheCoachStandsOffTheWayToTheGymAndClearOfEveryDoorAndStationThatWouldCoverHisBubble)
{
    Launch("legacy");
    OpenEveryQuestGate();
    RunFor(0.1f);
    Scripts::Npcs::Npc* coach = nullptr;
    for (Scripts::Npcs::Npc* npc : Scenes::FindAll<Scripts::Npcs::Npc>())
        if (npc->npcKey == "npc_coach")
            coach = npc;
    // Both the coach and his trigger are used from here on, and a null of either ends the test.
    ASSERT_TRUE(coach && coach->trigger);
    const Vec3 spot = coach->Object().Position();
    // The player notices an area as soon as his body reaches into it.
    const float reach = dynamic_cast<const SphereCollider&>(*coach->trigger).radius +
                        Character::Player()->Object().Get<CapsuleCollider>().radius;
    // Doors and training stations are kept apart in the game but matter alike here, so their
    // triggers are gathered in one list and measured in the same way.
    std::vector<const Collider*> areas;
    for (const auto* building : Scenes::FindAll<Scripts::Constructions::Construction>())
        areas.push_back(building->trigger);
    for (const auto& [key, station] : TrainingBase::Instances())
        areas.push_back(station->trigger);
    for (const Collider* area : areas)
        EXPECT_GT(FlatDistance(spot, *area), reach) << area->Object().Name() << " shares a spot with his talk";

    // The way on foot from the home's door to the gym's bench is the same with him as without him.
    Vec3 homeDoor{};
    for (const auto* building : Scenes::FindAll<Scripts::Constructions::Construction>())
        if (building->constructionKey == "home")
            homeDoor = building->trigger->Object().Position();
    const Vec3 bench = TrainingBase::Get("gym")->Object().Position();
    // Measured while the coach is still active. He is switched off further down, and this length
    // is what the second measurement is held against.
    const float withHim = NavMesh::CalculatePath(homeDoor, bench).Length();
    // Brings the player beside the coach, so that the screenshot is taken where the two stand
    // together.
    Character::Player()->Motion().Warp(spot + Vec3(1.5f, 0, 0.5f));
    Screen::SetSize({540, 960});
    RunFor(0.5f);
    Screenshot("legacy_coach_by_the_gym_540");
    coach->Object().SetActive(false);
    // Leaves the navigation a moment to take in that the coach is gone before the path is
    // calculated again.
    RunFor(0.1f);
    // The length may differ in neither direction. A longer way with him present would mean that he
    // stands in it.
    EXPECT_NEAR(NavMesh::CalculatePath(homeDoor, bench).Length(), withHim, 0.05f);
}

TEST_F(LegacySceneTest, ThePlayerStartsAtHomeAndEveryCampFillsWithEnemiesOnTheGround)
{
    Launch("legacy");
    OpenEveryQuestGate();
    // Gives the opened camps time to put out their enemies before these are counted.
    RunFor(4);
    const auto* player = Scripts::Utils::Service<Scripts::Units::Player>::Get();
    ASSERT_TRUE(player);
    const auto* house = Scripts::Utils::Service<Scripts::Utils::PlayerHouse>::Get();
    EXPECT_LT(glm::distance(player->Position(), house->Object().Position()), 0.5f);
    EXPECT_EQ(player->ComboOwner().Combos().size(), 4u) << "the four starter combos are on A to D";

    const auto camps = Scenes::FindAll<Scripts::Spawners::Spawner>();
    // Guards the loop below: with no camps it would pass without checking anything.
    ASSERT_GE(camps.size(), 3u);
    std::map<std::string, float> refills;
    // The rates are read straight from the scene's file, by GUID, as a source independent of the
    // camps that were built from it. The lookup with at() throws for a camp whose GUID is not in
    // the file.
    for (const AssetNode& node : Assets::Load("legacy/scene.json").Items("camps"))
        refills[node.Get<std::string>("guid")] = node.Get<float>("refreshRate");
    for (const auto* camp : camps) {
        EXPECT_EQ(camp->refreshRate, refills.at(camp->guid)) << camp->guid << " refills when the scene says";
        EXPECT_EQ(camp->AliveEnemiesCount(), camp->CalculateMaxEnemies()) << camp->guid;
        for (const auto& enemy : camp->AliveEnemies()) {
            // An empty entry ends the test here, since the following lines read the enemy itself.
            ASSERT_TRUE(enemy) << camp->guid;
            EXPECT_NEAR(enemy->Position().y, 0, 0.1f) << camp->guid;
            EXPECT_TRUE(camp->IsUnitInsideSpawner(*enemy, false)) << camp->guid;
        }
        const NavPath path = NavMesh::CalculatePath(player->Position(), camp->Object().Position());
        EXPECT_EQ(path.status, NavPathStatus::Complete) << camp->guid;
        // Nothing solid stands in a fight: no prop, building or bystander inside the red ring.
        for (const auto* obstacle : Scenes::FindAll<NavObstacle>()) {
            // The distance is flat and runs from centre to centre. With a fightRadius of 4, an
            // obstacle at an offset of 3 in x and 3 in z is about 4.24 away and passes, while one
            // at 2 and 3 is about 3.61 away and fails.
            const Vec3 offset = obstacle->Object().Position() - camp->Object().Position();
            EXPECT_GT(glm::length(Vec2(offset.x, offset.z)), camp->fightRadius)
                << obstacle->Object().Path() << " stands in the camp " << camp->guid;
        }
    }
}

// The windows' table has twenty-three; the minimap among them maps the location's area, the player in its middle.
TEST_F(LegacySceneTest, TheControllerDrivesEveryWindowAndTheMinimapKeepsThePlayerInItsMiddle)
{
    Launch("legacy");
    RunFor(0.5f);
    const auto* controller = Scenes::FindFirst<Scripts::UI::Helpers::New::WindowsController>();
    ASSERT_TRUE(controller);
    // A set drops repeated pointers, so a window entered twice in the controller's table lowers
    // the count.
    std::set<const Scripts::UI::Helpers::AWindow*> windows;
    for (const auto& window : controller->windows)
        windows.insert(window.Get());
    EXPECT_EQ(windows.size(), 23u);
    // Empty entries would together count as one element of the set, and the size alone could hide
    // them.
    EXPECT_FALSE(windows.contains(nullptr));

    const auto* minimap = Scenes::FindFirst<Scripts::UI::New::Map::MinimapWindow>();
    ASSERT_TRUE(minimap && minimap->Map());
    const auto* location = Scenes::FindFirst<Scripts::Locations::Location>();
    ASSERT_TRUE(location && location->Model());
    EXPECT_EQ(location->Model()->LocationSize(), location->size);
    EXPECT_GE(minimap->ItemViews().size(), 8u) << "the player, the sister, four buildings, two stations, an enemy";

    // Away from home, the map has moved under the player's arrow, and the sister's icon with it.
    auto* player = Scripts::Utils::Service<Scripts::Units::Player>::Get();
    ASSERT_TRUE(player);
    player->Character().Motion().Warp({8, 0, -4});
    // Lets the minimap follow the warp before the positions of its icons are read.
    RunFor(0.2f);
    // Returns the place of the first icon whose data passes the test given, skipping empty views.
    // When none does, the failure is recorded but the test goes on with a zero position, so the
    // comparisons after it may fail too.
    const auto iconOf = [minimap](const std::function<bool(const Scripts::UI::Helpers::New::WorldUIMinimapData&)>& is) {
        for (const auto& view : minimap->ItemViews())
            if (view && is(*view->Data()))
                return view->Object().Position();
        ADD_FAILURE() << "no such icon";
        return Vec3();
    };
    const Vec3 arrow = iconOf([](const auto& data) { return data.IsPlayer.Value(); });
    const Vec3 sister = iconOf([](const auto& data) { return data.MapItemKey.Value() == "map_npc_dialog"; });
    // The arrow is compared with the minimap's root and not with a fixed place on the screen, so
    // the check holds for any layout.
    const Vec3 middle = minimap->minimapRoot->Object().Position();
    EXPECT_NEAR(arrow.x, middle.x, 1);
    EXPECT_NEAR(arrow.y, middle.y, 1);
    // The sister stands west and north of the player.
    EXPECT_LT(sister.x, arrow.x);
    // The map draws the world's z as its y, so whoever stands further north has the larger y.
    EXPECT_GT(sister.y, arrow.y);
}

// Wherever the player walks, the edges of the town and its far north among them, the map fills the minimap's frame:
// beyond the town's edge lies land of its own colour, not the frame's blank.
TEST_F(LegacySceneTest, TheMinimapsFrameIsFullOfMapWhereverThePlayerStands)
{
    Launch("legacy");
    RunFor(0.5f);
    const auto* minimap = Scenes::FindFirst<Scripts::UI::New::Map::MinimapWindow>();
    ASSERT_TRUE(minimap && minimap->Map());
    auto* player = Scripts::Utils::Service<Scripts::Units::Player>::Get();
    ASSERT_TRUE(player);
    // The area's y is the world's z, as the warp in the loop shows.
    const Rect area = LegacyLocationArea();
    // The frame is the parent of the minimap's root. It is the rectangle that has to stay covered
    // while the map moves.
    const SceneObject& frame = *minimap->minimapRoot->Object().Parent();
    // The four corners and the middle of the northern edge, where the map has the least left to
    // show beyond the player.
    const Vec2 corners[] = {area.Min(),
                            area.Max(),
                            {area.Min().x, area.Max().y},
                            {area.Max().x, area.Min().y},
                            {area.Center().x, area.Max().y}};
    for (const Vec2& corner : corners) {
        // Moves the spot two hundredths of the way towards the centre, so that he stands just
        // inside the edge. With a corner at (-50, -50) and the centre at (0, 0), the spot is (-49,
        // -49).
        const Vec2 spot = glm::mix(corner, area.Center(), 0.02f);
        player->Character().Motion().Warp({spot.x, 0, spot.y});
        RunFor(0.2f);
        const Rect shown = frame.Get<RectTransform>().LocalRect();
        // The map's bounds, its children included, are taken relative to the frame. That puts them
        // in the same coordinates as the frame's own rectangle, and the two can be compared
        // directly.
        const Rect map = minimap->Map()->MinimapRectTransform().BoundsWithChildren(frame);
        // The map covers the frame when it begins no later and ends no earlier on both axes. A gap
        // on a single side is enough to fail.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(map.Min(), shown.Min())) &&
                    glm::all(glm::lessThanEqual(shown.Max(), map.Max())))
            << spot.x << ", " << spot.y;
    }
}

/// Every step of the story by its key alone, after the entries given, which stand for their keys.
std::string StepsAfter(const std::string& entries)
{
    // The entries given come first and are joined to the rest by a comma, so they must not be
    // empty.
    std::string json = R"({"entries": [)" + entries;
    for (const AssetNode& step : Assets::Load("legacy/quest_steps.json").Items("entries")) {
        // The key is searched for together with its quotes, so that a key which is only the
        // beginning of a longer one does not count as given. With "quest_step_kill_punk" among the
        // entries, the real file's step of that key is left out and the others follow as bare
        // keys. This keeps the list of steps whole and avoids listing one twice.
        const std::string key = '"' + step.Get<std::string>("key") + '"';
        if (entries.find(key) == std::string::npos)
            json += R"(, {"key": )" + key + "}";
    }
    return json + "]}";
}

// The story is one chain: each quest's giver comes out once the quest before it is done, with its camps, and the last
// quest leaves nobody with a quest to give.
TEST_F(LegacySceneTest, EachQuestGiverComesOutOnceTheQuestBeforeItIsDoneUpToTheLastQuest)
{
    Launch("legacy");
    Step();
    auto& quests = Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require();
    // The rows stand in the order of the story. The giver in a row has to appear when the quest in
    // the row above is done, so a new chapter belongs at its own place in the table.
    const struct {
        std::string quest;
        std::string giver;
    } chain[] = {{"quest_test_kill_punk", "step_sister"},     {"quest_coach_workout", "npc_coach"},
                 {"quest_docks_gang", "npc_dockhand"},        {"quest_warehouse_raid", "npc_fixer"},
                 {"quest_old_master", "npc_old_master"},      {"quest_night_patrol", "npc_reporter"},
                 {"quest_prison_bus", "npc_warden"},          {"quest_fight_night", "npc_jack"},
                 {"quest_the_bookie", "npc_bookie"},          {"quest_the_ghost", "npc_ghost"},
                 {"quest_crown_of_the_block", "npc_promoter"}};
    // The list only grows, and the comparison is exact: givers of finished quests have to stay in
    // the world, and nobody may come out early.
    std::vector<std::string> present;
    // Counts the camps that are out at the start. Those still behind a gate are not found by this
    // search.
    std::size_t camps = Scenes::FindAll<Scripts::Spawners::Spawner>().size();
    for (const auto& chapter : chain) {
        present.push_back(chapter.giver);
        EXPECT_THAT(NpcsInTheWorld(), ::testing::UnorderedElementsAreArray(present)) << "before " << chapter.quest;
        const auto* npc =
            Scripts::Utils::Service<Scripts::DataModels::NpcsModel>::Require().TryGet(chapter.giver).get();
        ASSERT_TRUE(npc);
        // Ties the two columns of the table to the model: the NPC who has come out must offer this
        // very quest.
        EXPECT_EQ(npc->QuestKey(), chapter.quest);
        EXPECT_TRUE(npc->IsAvailableToStartQuest()) << chapter.giver;

        auto& quest = quests.Get(chapter.quest);
        // The quest is started on the model and not through a talk, so the test depends on the
        // gates and not on dialogs or fights.
        quest.StartQuest();
        // Progress goes up one point at a time and stops as soon as the quest is done. The bound
        // of ten keeps a quest that never completes from looping without end; one that needs more
        // points fails the assertion below.
        for (int step = 0; step < 10 && !quest.IsCompleted(); ++step)
            quest.AddProgress(1);
        ASSERT_TRUE(quest.IsCompleted()) << chapter.quest;
        // The gates need some game time to react to the finished quest before the world is
        // searched again.
        RunFor(0.2f);
        const std::size_t campsNow = Scenes::FindAll<Scripts::Spawners::Spawner>().size();
        EXPECT_GE(campsNow, camps) << "a camp went away after " << chapter.quest;
        camps = campsNow;
    }
    EXPECT_THAT(NpcsInTheWorld(), ::testing::UnorderedElementsAreArray(present)) << "the last quest calls nobody out";
    // This goes over all NPC models and not just the givers in the table, so an NPC with an
    // additional quest left to offer would be found.
    for (const auto& npc : Scripts::Utils::Service<Scripts::DataModels::NpcsModel>::Require().Values())
        EXPECT_FALSE(npc->IsAvailableToStartQuest()) << npc->Key();
    // The right side also counts inactive camps, so the two numbers agree only if no camp is still
    // hidden behind a gate.
    EXPECT_EQ(camps, Scenes::FindAll<Scripts::Spawners::Spawner>(Inactive::Include).size())
        << "every camp is out by the end";
}

/// Every text that a window composes from a key of the configuration, and every icon that it shows by a bare key.
TEST_F(LegacySceneTest, EveryKeyThatAWindowShowsHasItsTextAndIcon)
{
    // Launched, so that the icons' fonts are let go as the program lets them go.
    Launch("legacy");
    namespace Data = Scripts::Data::Scripts;
    const LegacyConfigs configs = LoadLegacyConfigs();
    // Collects the keys of one configuration type. The type is passed as an empty
    // std::type_identity argument so that the call can deduce it. The cast picks the matching
    // configuration out of the mixed list, and if there is none the result is empty and no keys of
    // that kind are checked.
    const auto entries = [&configs]<class TConfig>(std::type_identity<TConfig>) {
        std::vector<std::string> keys;
        for (const auto& config : configs)
            if (const auto* match = dynamic_cast<const TConfig*>(config.get()))
                for (const auto& entry : match->Entries())
                    keys.push_back(entry.key);
        return keys;
    };
    // Sets are used because several sources may ask for the same key, and each key then needs only
    // one check. The keys listed here by hand come from no configuration.
    std::set<std::string> texts{"ITEM_RARITY_Common",    "ITEM_RARITY_Uncommon", "ITEM_RARITY_Rare", "ITEM_RARITY_Epic",
                                "ITEM_RARITY_Legendary", "DEATH_MENU_INFO",      "DEATH_MENU_TIP"};
    // One text for each combination of units that a time can be written in, such as TIME_H_M for
    // hours and minutes.
    for (const char* time : {"D", "D_H", "D_H_M", "H", "H_M", "H_M_S", "M", "M_S", "S"})
        texts.insert(std::string("TIME_") + time);
    std::set<std::string> icons{"coin", "energy", "exp", "CritSign"};
    // The bare key names the icon, while the text adds a prefix: "npc_coach" needs the icon
    // "npc_coach" and the text "NPC_NAME_npc_coach".
    for (const std::string& npc : entries(std::type_identity<Data::NpcsModelConfig>{})) {
        texts.insert("NPC_NAME_" + npc);
        icons.insert(npc);
    }
    // A quest needs a name and an opening dialog, and a step below needs a name and a dialog of
    // its own.
    for (const std::string& quest : entries(std::type_identity<Data::QuestsModelConfig>{}))
        texts.insert({"QUEST_NAME_" + quest, "QUEST_DIALOG_START_" + quest});
    for (const std::string& step : entries(std::type_identity<Data::QuestStepsModelConfig>{}))
        texts.insert({"QUEST_STEP_NAME_" + step, "QUEST_DIALOG_STEP_" + step});
    for (const std::string& item : entries(std::type_identity<Data::ItemsModelConfig>{})) {
        texts.insert({"ITEM_NAME_" + item, "ITEM_DESCRIPTION_" + item});
        icons.insert(item);
    }
    for (const std::string& slot : entries(std::type_identity<Data::ItemSlotsModelConfig>{}))
        icons.insert(slot);
    for (const std::string& currency : entries(std::type_identity<Data::CurrenciesModelConfig>{}))
        texts.insert("CURRENCY_" + currency);
    for (const std::string& combo : entries(std::type_identity<Data::CombosModelConfig>{}))
        icons.insert(combo);
    for (const std::string& mapItem : entries(std::type_identity<Data::MapItemsModelConfig>{}))
        icons.insert(mapItem);
    for (const std::string& map : entries(std::type_identity<Data::MapsModelConfig>{}))
        icons.insert(map);
    for (const std::string& construction : entries(std::type_identity<Data::ConstructionsModelConfig>{})) {
        texts.insert({"CONSTRUCTION_NAME_" + construction, "CONSTRUCTION_DESC_" + construction});
        icons.insert(construction);
    }
    for (const std::string& upgrade : entries(std::type_identity<Data::UpgradesModelConfig>{}))
        texts.insert({"UPGRADE_NAME_" + upgrade, "UPGRADE_DESC_" + upgrade});
    for (const std::string& training : entries(std::type_identity<Data::TrainingsModelConfig>{}))
        texts.insert("TRAINING_NAME_" + training);
    // Asked for the doctor alone; the loop above covers the texts that all constructions share.
    texts.insert("CONSTRUCTION_UPGRADE_DESC_doctor");
    // The refusal constants are themselves keys of texts, so they go into the set without a
    // prefix.
    for (const char* refusal :
         {Scripts::UI::Helpers::Refusals::NotEnoughCoins, Scripts::UI::Helpers::Refusals::NotEnoughEnergy,
          Scripts::UI::Helpers::Refusals::EnergyFull, Scripts::UI::Helpers::Refusals::HealthFull,
          Scripts::UI::Helpers::Refusals::TopLevel})
        texts.insert(refusal);
    // A stat's row reads its label's category as a key, and the label's own key.
    for (const Vardello::Stats::StatInfo& label :
         {Vardello::Stats::StatInfos::Initial(), Vardello::Stats::StatInfos::Upgrade(""),
          Vardello::Stats::StatInfos::Item("")})
        texts.insert(Scripts::UI::New::Stats::StatCategoryKey(label.category));
    texts.insert(Vardello::Stats::StatInfos::Initial().localizationKey);
    // A breakdown names each upgrade under the place that it comes from.
    for (const auto& upgrade : Scripts::Utils::Service<Scripts::DataModels::UpgradesModel>::Require().All())
        texts.insert(Scripts::UI::New::Stats::StatCategoryKey(upgrade->BonusLabel().category));
    // Goes through the enumeration itself, so a value added to StatParameters is asked for its
    // text without a change to this test.
    for (const auto& [name, stat] : Scripts::Utils::EnumNames<Scripts::Stats::StatParameters>::Values())
        texts.insert("STAT_" + name);
    // The stats sheet shows the player's stats with their icons.
    for (const auto& wrapper :
         Scripts::Utils::Service<Scripts::DataModels::UnitsModel>::Require().Player().Stats().ViewStatWrappers())
        icons.insert(Scripts::Stats::StatParametersUtils::GetName(wrapper.Parameter));

    // Expectations and not assertions, so that one run lists all the missing texts and icons
    // together.
    for (const std::string& key : texts)
        EXPECT_TRUE(LocalizationUtils::HasLocalization(key)) << "text " << key;
    for (const std::string& key : icons)
        EXPECT_TRUE(Icons::Has(key)) << "icon " << key;
}

TEST_F(LegacySceneTest, EachTrainingStationOfTheYardStagesItsRunByTouchAndGivesTheYardBack)
{
    Launch("legacy");
    auto& energy = Scripts::Utils::Service<Scripts::DataModels::EnergyModel>::Require();
    // The station and its training have separate keys because they can differ: the station "gym"
    // runs the training "bar", while the kitchen uses one key for both. The screen is the
    // beginning of the screenshots' names, and leave is the path of the button that ends the run.
    struct Station {
        std::string constructionKey;
        std::string trainingKey;
        std::string screen;
        std::string leave;
    };
    for (const Station& each :
         {Station{"gym", "bar", "legacy_yard_gym", "LegacyTrainingWindow/Leave"},
          Station{"business_kitchen", "business_kitchen", "legacy_yard_kitchen", "LegacyBusinessWindow/Finish"}}) {
        // Filled up before each station, so that the second run does not depend on what the first
        // one left.
        energy.Gain(energy.Capacity());
        TrainingBase* station = TrainingBase::Get(each.constructionKey);
        ASSERT_TRUE(station) << each.constructionKey;
        // Calls the interaction directly, without walking the player there. The gym tests further
        // down cover the way on foot.
        station->OnInteract();
        RunFor(0.5f);
        ui.Tap("LegacyTrainingsPopup/Start");
        auto& training = Scripts::Utils::Service<Scripts::DataModels::TrainingsModel>::Require().Get(each.trainingKey);
        EXPECT_TRUE(training.IsStarted()) << each.trainingKey;
        EXPECT_TRUE(station->virtualCamera->IsActiveSelf());
        // The same run is shown on a small and on a tall screen, giving for the gym
        // "legacy_yard_gym_540" and "legacy_yard_gym_1080". The larger size stays set for the tap
        // that leaves the run.
        for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
            Screen::SetSize(size);
            RunFor(1.5f);
            Screenshot(each.screen + (size.x == 540 ? "_540" : "_1080"));
        }
        ui.Tap(each.leave);
        RunFor(0.5f);
        // Both have to be over: a training that is still started or a station camera that is still
        // on fails the check.
        EXPECT_FALSE(training.IsStarted() || station->virtualCamera->IsActiveSelf()) << each.trainingKey;
    }
}

/// The gym's station, reached on foot with the energy for a run.
class LegacyGymTest : public Testing::GameTest {
protected:
    // Valid only while the scene runs. The station is looked up on each call, so the same helper
    // works again after a relaunch.
    static TrainingBase& Gym() { return *TrainingBase::Get("gym"); }
    // Reads what the popup holds at the moment, so it is meaningful once StepOntoTheGym has
    // brought the popup up.
    static std::string Offered() { return Scripts::Utils::Service<TrainingsPopup>::Require().Training()->Key(); }
    /// Steps onto the station from a few paces away, as a player coming back to it does, with a full energy bar.
    void StepOntoTheGym()
    {
        auto& energy = Scripts::Utils::Service<Scripts::DataModels::EnergyModel>::Require();
        // Adding a whole capacity is enough for a full bar, whatever amount was left before.
        energy.Gain(energy.Capacity());
        // He is taken four units away first because after a run he may still be at the station.
        // The time between the two warps lets the trigger notice that he has left, so that the
        // second warp counts as a new arrival.
        Character::Player()->Motion().Warp(Gym().Object().Position() + Vec3(0, 0, -4));
        RunFor(0.3f);
        Character::Player()->Motion().Warp(Gym().Object().Position());
        RunFor(0.5f);
    }
    /// Stops the pointer in the green zone until the bar is full, then finishes the run.
    void PlayTheMiniGameThrough()
    {
        // The view is fetched from the window each time the helper is called, as the test plays
        // two trainings in turn.
        auto& game = *Scripts::Utils::Service<Scripts::UI::Stats::TrainingWindow>::Require().miniGameView;
        // Four stops at most, so a bar that does not fill ends the loop and fails the assertion
        // after it.
        for (int stop = 0; stop < 4 && !game.IsFinished(); ++stop) {
            // Puts the pointer at half the bar's width and keeps its height: on a bar 600 wide, x
            // becomes 300.
            game.pointer->SetAnchoredPosition({0.5f * game.bar->Size().x, game.pointer->AnchoredPosition().y});
            // The pointer has to stand still before the tap, or it would move on from the middle
            // while the tap is carried out.
            game.moveSpeed = 0;
            ui.Tap("LegacyTrainingWindow/Stop");
            // Lets the stop play out before the next one is made or the end is looked for.
            RunFor(1.2f);
        }
        // A failed assertion leaves only this helper, not the test that called it, which then goes
        // on to its own checks.
        ASSERT_TRUE(game.IsFinished());
        ui.Tap("LegacyTrainingWindow/Finish");
        RunFor(0.5f);
    }
};

TEST_F(LegacyGymTest, MovesOnToPushUpsOnceItsBarIsMasteredAndKeepsOfferingThemAfterARestart)
{
    Launch("legacy");
    auto& trainings = Scripts::Utils::Service<Scripts::DataModels::TrainingsModel>::Require();
    auto& bar = trainings.Get("bar");
    // One run short of the bar's cap.
    bar.Data().AllTimeProgress->SetValue(bar.MaxProgress() - 2);
    // The progress has to be set before this step, because the popup is to offer the bar itself
    // for its last run.
    StepOntoTheGym();
    ASSERT_EQ(Offered(), "bar");
    ui.Tap("LegacyTrainingsPopup/Start");
    PlayTheMiniGameThrough();
    ASSERT_TRUE(bar.AtMaxProgress());

    // Stepping off and on again is what brings up a new offer after the finished run.
    StepOntoTheGym();
    ASSERT_EQ(Offered(), "push_ups") << "the bar's next training";
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/TrainingStat/Level"), "1 lvl") << "the level of push-ups' own upgrade";
    ui.Tap("LegacyTrainingsPopup/Start");
    auto& pushUps = trainings.Get("push_ups");
    // Taken before the run is finished, so that the comparison below measures just this run.
    const float runs = pushUps.AllProgress();
    ASSERT_TRUE(pushUps.IsStarted());
    Screen::SetSize({540, 960});
    RunFor(1);
    // The state belongs to the figure at the station, which has to follow the training that was
    // chosen and not the one before it.
    EXPECT_EQ(Gym().characterAnimator->CurrentState().name, "IdlePushUps") << "the figure drops to the mat";
    Screenshot("legacy_gym_push_ups_540");
    PlayTheMiniGameThrough();
    EXPECT_FLOAT_EQ(pushUps.AllProgress(), runs + 1) << "an unlimited training counts its runs without a cap";
    // The experience goes to push-ups' own upgrade, the same one whose level the popup showed.
    EXPECT_GT(pushUps.Upgrade()->Exp(), 0);

    // Nothing is set by hand after the restart, so the offer can only come from the progress that
    // was saved.
    Quit();
    Relaunch();
    StepOntoTheGym();
    EXPECT_EQ(Offered(), "push_ups");
}

TEST_F(LegacySceneTest, TheUnitSystemsStartBeforeThePlayerSoThatHisHitsFlash)
{
    Launch("legacy");
    // The systems are looked for before any further game time, which is what shows that they are
    // ready ahead of the player.
    EXPECT_TRUE(Scripts::Utils::Service<Scripts::Systems::UnitsSpawnSystem>::Get());
    EXPECT_TRUE(Scripts::Utils::Service<Scripts::Crowd::CrowdSystem>::Get());
    auto* flicker = Scenes::FindFirst<Scripts::Systems::UnitFlickerSystem>();
    ASSERT_TRUE(flicker);

    // The scene's player comes after the systems, as every unit of the scene does, and registers on his first frame.
    RunFor(0.1f);
    auto& player = Scripts::Utils::Service<Scripts::Units::Player>::Require();
    player.ApplyDamage(1, 0, Scripts::Units::Unit::AttackTypes::Unknown, nullptr, {}, true);
    // No frame passes between the hit and this check, so the flicker system has to learn of the
    // damage as it is dealt. That works only if it was already following the player.
    EXPECT_TRUE(flicker->ActiveFlicker(player));
}

// A heavy resists the player's slam now and then, by his control resist, and answers it with a haymaker of his own.
TEST_F(LegacySceneTest, AHeavyWhoShrugsOffTheSlamAnswersIt)
{
    // The resistance is a matter of chance, so the slam is repeated up to a limit. If it came up
    // once in four slams, twenty without an answer would happen about three times in a thousand
    // runs.
    constexpr int MostSlams = 20;
    constexpr float SlamSeconds = 8, Glance = 0.1f;
    Launch("legacy");
    // Accepts a camp that lists the one kind "punks_fatman" and no other. The size is checked
    // first, because the first element may be read only from a list that is not empty.
    Scripts::Spawners::Spawner* camp = StandBeforeCamp([](const Scripts::Spawners::Spawner& each) {
        return each.unitsToSpawn.size() == 1 && each.unitsToSpawn.begin()->first == "punks_fatman";
    });
    ASSERT_TRUE(camp);
    // Time for the camp to put out its enemy after the player has arrived.
    RunFor(3);
    // With a single enemy the slams can land on nobody but the heavy, and the state watched below
    // is his.
    ASSERT_EQ(camp->AliveEnemies().size(), 1u);
    const Scripts::Units::Enemy& heavy = *camp->AliveEnemies().front();

    bool answered = false;
    for (int slam = 0; slam < MostSlams && !answered; ++slam) {
        ui.Tap(ui.Get("SlotA"));
        // His state is looked at every tenth of a second, since the answer may be over by the end
        // of the eight seconds. The whole watch takes at most 20 times 8, or 160 seconds of game
        // time, and ends at the first answer.
        for (float watched = 0; watched < SlamSeconds && !answered; watched += Glance) {
            RunFor(Glance);
            answered = heavy.StateIs(UnitStates::InterruptTargetCombo());
        }
    }
    EXPECT_TRUE(answered) << "no slam of " << MostSlams << " was answered";
}

// Energy starts at 0 and grows a point for every period of its rate, counted from the saved time of the last
// collection: the time that passed while the game was closed counts as well.
TEST_F(LegacySceneTest, EnergyGrowsWithTheTimeSinceItsSavedCollectionAlsoWhileTheGameIsClosed)
{
    Launch("legacy");
    EXPECT_TRUE(Scenes::FindFirst<EnergySystem>());
    EXPECT_TRUE(Scripts::Utils::Service<Scripts::Props::PropsSystem>::Get());
    // Looks the model up on every call. After Relaunch this reaches the model of the new session,
    // where a reference kept from the first would belong to a game that has ended.
    const auto energy = [] { return &Scripts::Utils::Service<Scripts::DataModels::EnergyModel>::Require(); };
    EXPECT_EQ(energy()->Amount(), 0);
    const float rate = energy()->RegenRateSeconds();
    // The waiting time below is a multiple of the rate, and with 0 the loop would not run at all.
    ASSERT_GT(rate, 0);

    std::set<std::string> countdowns;
    // Waits ten periods in quarter seconds. At a rate of 3 seconds that makes 30 seconds, 120
    // readings of the countdown and about 10 points.
    for (float waited = 0; waited < 10 * rate; waited += 0.25f) {
        RunFor(0.25f);
        countdowns.insert(ui.TextOf("LegacyHeaderEnergyView/Countdown"));
    }
    // The margin allows for a point more or less at either end of the wait, so 9, 10 and 11 pass.
    EXPECT_NEAR(energy()->Amount(), 10, 1.5f);
    // The set keeps all the texts that were seen, so a countdown that was empty at a single
    // reading is still found here.
    EXPECT_FALSE(countdowns.contains("")) << "the countdown to the next point never blanks";
    // Points a second apart leave one figure to show, "1s".
    EXPECT_GE(countdowns.size(), rate >= 2 ? 2u : 1u) << "the header counts down to the next point";
    EXPECT_NE(ui.TextOf("LegacyHeaderEnergyView/Amount"), "0");

    // Brings the amount to 0, so that what is there after the restart comes from the time alone.
    energy()->Spend(energy()->Amount());
    const auto now = Scripts::Utils::Service<Scripts::DataModels::TimeModel>::Require().Now();
    // Moves the saved time back by forty periods: at a rate of 3 seconds, 120 seconds into the
    // past. It has to be done before Quit so that it goes into the save.
    energy()->Data().LastCollectTime->SetValue(now.AddSeconds(-40.0 * rate));
    Quit();
    Relaunch();
    // At least 40, because the time spent quitting and starting counts too. Together with the next
    // line this needs a capacity of 40 or more.
    EXPECT_GE(energy()->Amount(), 40);
    EXPECT_LE(energy()->Amount(), energy()->Capacity());
    RunFor(1);
}

TEST_F(LegacySceneTest, AnUpgradesLevelUpFloatsItsTextOverThePlayer)
{
    Launch("legacy");
    Scripts::Utils::Service<Scripts::DataModels::UpgradesModel>::Require().All().front()->DoLevelUp(true);
    RunFor(0.1f);
    // Only the presence of a number is checked here, not its text or its place.
    EXPECT_TRUE(Scenes::FindFirst<FloatingNumber>());
}

// A fight floats its numbers: the player's blow shows its damage over the enemy, and the enemy's over the player.
TEST_F(LegacySceneTest, TheBlowsOfAFightFloatTheirDamageOverWhoeverTookThem)
{
    constexpr int MostTaps = 20;
    constexpr float Glance = 0.1f, TapSeconds = 2;
    Launch("legacy");
    // Accepts any camp, so the first one found is used.
    ASSERT_TRUE(StandBeforeCamp([](const Scripts::Spawners::Spawner&) { return true; }));

    bool overEnemy = false, overPlayer = false;
    // At most 20 taps of 2 seconds each, or 40 seconds of game time. The fight ends early once
    // both kinds of number have been seen.
    for (int tap = 0; tap < MostTaps && !(overEnemy && overPlayer); ++tap) {
        ui.Tap(ui.Get("SlotA"));
        for (float watched = 0; watched < TapSeconds && !(overEnemy && overPlayer); watched += Glance) {
            RunFor(Glance);
            for (const FloatingNumber* number : Scenes::FindAll<FloatingNumber>()) {
                // The text tells the two apart: one that begins with "Combo " stands for the
                // player's blow, and one that begins with a digit for a blow at him. The flags
                // keep their value once set, so the two need not be on the screen together.
                const std::string& text = number->label->GetText();
                overEnemy |= text.starts_with("Combo ");
                // The test for an empty text comes first because front() may not be called on one.
                // The cast is needed because std::isdigit is undefined for negative values, which
                // a plain char can hold.
                overPlayer |= !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
            }
        }
    }
    EXPECT_TRUE(overEnemy) << "no blow of the player floated its damage";
    EXPECT_TRUE(overPlayer) << "no blow at the player floated its damage";
}

/// Swaps the configuration of one type for another read from inline JSON, or only drops it.
template <class TConfig>
std::function<void(LegacyConfigs&)> Replace(TConfig (*read)(const AssetNode&), std::string json)
{
    // The reader and the JSON are captured by value, so the edit can be stored in a table and run
    // later. TConfig follows from the reader's return type, which ties the type that is removed to
    // the one that is added.
    return [read, json](LegacyConfigs& configs) {
        // The cast gives null for configurations of other types, so these stay as they are.
        std::erase_if(configs, [](const auto& config) { return dynamic_cast<const TConfig*>(config.get()); });
        // With no JSON the type is simply gone from the list, which the check reports as a missing
        // file. The node is labelled "test", yet the expected messages name the real files, so
        // those names come from CheckLegacyConfigs and not from the node.
        if (!json.empty())
            configs.push_back(std::make_shared<const TConfig>(read(AssetNode(Json::Parse(json), "test"))));
    };
}

TEST(LegacyConfigsTest, EveryMistakeNamesItsFileAndKey)
{
    namespace Loader = Scripts::Data::Scripts::ModelConfigLoader;
    // A small document can break several rules at once, and the message has to be the one that the
    // check reports first. A combos file with "combo_armL" alone is reported for its missing
    // targetGroupFlags when it has none, and for the absent "combo_hand_charge_splash" when it has
    // some. A change to the order of the checks can therefore fail cases here.
    const struct {
        std::function<void(LegacyConfigs&)> edit;
        std::string message;
    } cases[] = {
        {Replace(Loader::ReadCurrencies, R"({"entries": [{"key": "coin"}, {"key": "gem"}]})"),
         R"(legacy/currencies.json: "gem" is not a currency)"},
        {Replace(Loader::ReadConstructions, R"({"entries": [{"key": "home"}, {"key": "bed"}, {"key": "doctor"}]})"),
         R"(legacy/constructions.json: "gym" is missing)"},
        {Replace(Loader::ReadNpcs, R"({"entries": [{"key": "step_sister", "questKey": "quest_nowhere"}]})"),
         R"(legacy/npcs.json: "step_sister" questKey "quest_nowhere" is not in legacy/quests.json)"},
        {Replace(Loader::ReadQuestSteps,
                 StepsAfter(R"({"key": "quest_step_kill_punk"}, {"key": "quest_step_return_phone",
                                "step": {"kind": "Dialog", "npcKey": "nobody"}})")),
         R"(legacy/quest_steps.json: "quest_step_return_phone" npcKey "nobody" is not in legacy/npcs.json)"},
        {Replace(Loader::ReadQuestSteps,
                 StepsAfter(R"({"key": "quest_step_kill_punk", "step": {"kind": "KillEnemy", "unitKey": "ghost"}})")),
         R"(legacy/quest_steps.json: "quest_step_kill_punk" unitKey "ghost" is not in legacy/units.json)"},
        {Replace(Loader::ReadDrops, ""), "legacy/drops.json: the file is missing"},
        {Replace(Loader::ReadUnits,
                 R"({"entries": [{"key": "player", "targetBuffsOnMeleeAttack": {"slow": "Strength"}}]})"),
         R"(legacy/units.json: "player" targetBuffsOnMeleeAttack "slow" is not in legacy/buffs.json)"},
        {Replace(Loader::ReadComboSlots, R"({"entries": [{"key": "combo_slot_a", "slotType": "A"}]})"),
         R"(legacy/combo_slots.json: "combo_slot_b" is missing)"},
        {Replace(Loader::ReadCombos, R"({"entries": [{"key": "combo_armL", "skillHitKeys": ["hit_nothing"]}]})"),
         R"(legacy/combos.json: "combo_armL" skillHitKeys "hit_nothing" is not in legacy/skill_hits.json)"},
        {Replace(Loader::ReadUnits, R"({"entries": [{"key": "player", "unitType": "Player", "group": ["Medium"],
                                                     "comboKeys": ["combo_nothing"]}]})"),
         R"(legacy/units.json: "player" comboKeys "combo_nothing" is not in legacy/combos.json)"},
        {Replace(Loader::ReadCombos, R"({"entries": [{"key": "combo_armL", "targetGroupFlags": ["Light"]}]})"),
         R"(legacy/combos.json: "combo_hand_charge_splash" is missing)"},
        {Replace(Loader::ReadCombos, R"({"entries": [{"key": "combo_armL"}]})"),
         R"(legacy/combos.json: "combo_armL" has no targetGroupFlags, so it never fires)"},
        // An enemy's combo that misses the player's group never fires at him, and a player without a group is missed
        // by every combo.
        {Replace(Loader::ReadUnits, R"({"entries": [{"key": "player", "unitType": "Player", "group": ["Heavy"]},
                                                    {"key": "punks_man1", "comboKeys": ["combo_long_full"]}]})"),
         R"(legacy/units.json: "punks_man1" fights with "combo_long_full", whose targetGroupFlags miss the player's)"},
        {Replace(Loader::ReadUnits, R"({"entries": [{"key": "player", "unitType": "Player"},
                                                    {"key": "punks_man1", "comboKeys": ["combo_armL"]}]})"),
         R"(legacy/units.json: "punks_man1" fights with "combo_armL", whose targetGroupFlags miss the player's)"},
        {Replace(Loader::ReadUpgrades, R"({"entries": [{"key": "training_left_arm", "constructionKey": "home"}]})"),
         R"(legacy/upgrades.json: "training_left_arm" is listed in the window of "home", but the balance tables)"},
        {Replace(Loader::ReadUpgrades, R"({"entries": [{"key": "home_bed_upgrade", "constructionKey": "attic"}]})"),
         R"(legacy/upgrades.json: "home_bed_upgrade" constructionKey "attic" is not in legacy/constructions.json)"},
        {Replace(Loader::ReadTrainings, R"({"entries": [{"key": "bar", "constructionKey": "gym"},
                                                        {"key": "push_ups", "constructionKey": "reading_room"},
                                                        {"key": "reading_room", "constructionKey": "reading_room",
                                                         "trainingMode": "MiniGame"},
                                                        {"key": "business_kitchen",
                                                         "constructionKey": "business_kitchen"}]})"),
         R"(legacy/trainings.json: "bar" is a Business run at "gym")"},
        {Replace(Loader::ReadTrainings,
                 R"({"entries": [{"key": "bar", "constructionKey": "gym", "trainingMode": "MiniGame"},
                                                        {"key": "push_ups", "constructionKey": "attic",
                                                         "trainingMode": "MiniGame"},
                                                        {"key": "reading_room", "constructionKey": "reading_room",
                                                         "trainingMode": "MiniGame"},
                                                        {"key": "business_kitchen",
                                                         "constructionKey": "business_kitchen"}]})"),
         R"(legacy/trainings.json: "push_ups" constructionKey "attic" is not in legacy/constructions.json)"},
        {Replace(Loader::ReadTrainings, ""), "legacy/trainings.json: the file is missing"},
        {Replace(Loader::ReadItemSlots, R"({"entries": [{"key": "item_slot_head", "itemSlotType": "Head"},
                                                        {"key": "item_slot_head", "itemSlotType": "Body"}]})"),
         R"(legacy/item_slots.json: "item_slot_head" is listed twice)"},
        {Replace(Loader::ReadItems, R"({"entries": [{"key": "item_cape"}]})"),
         R"(legacy/items.json: "item_cape" is worn, but no slot of legacy/item_slots.json takes it)"},
    };
    // Shows that the real files load without an error, so that what is caught in the loop can be
    // put down to the edit.
    ASSERT_NO_THROW(LoadLegacyConfigs());
    for (const auto& mistake : cases) {
        // Loaded afresh for each case, because the edit changes the list and would otherwise carry
        // over into the next case.
        LegacyConfigs configs = LoadLegacyConfigs();
        // Stands outside the try block: the inline JSON has to be readable in itself, and an error
        // from reading it must not pass for one from the check.
        mistake.edit(configs);
        try {
            CheckLegacyConfigs(configs, "legacy");
            // Reached only when the check did not throw. The failure is recorded and the loop goes
            // on to the next case.
            ADD_FAILURE() << "no error for: " << mistake.message;
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(mistake.message));
        }
    }
}

TEST(LegacyConfigsTest, TheScenesNpcsAndCampsNameOnlyWhatTheConfigurationsHaveAndStandOnTheGround)
{
    const LegacyConfigs configs = LoadLegacyConfigs();
    // The inside of a camp without its braces and position, so that one case can use it twice at
    // different places. The two camps then share nothing wrong but the GUID.
    const std::string camp =
        R"("guid": "6f1d2a4e-0c3b-4b7e-9a51-1d7c3e0a8b21", "units": {"punks_man1": 2}, "drop": "drop_punk")";
    // The scenes hold only the list that matters to their case. The unit "player" is refused just
    // as the unknown "ghost" is, because a camp may keep only enemies. The ground cases use
    // heights on both sides of 0.
    const struct {
        std::string scene;
        std::string message;
    } cases[] = {
        {R"({"npcs": [{"key": "npc_nobody", "position": [0, 0, 0]}]})", R"("npc_nobody" is not in legacy/npcs.json)"},
        {R"({"npcs": [{"key": "npc_coach", "position": [0, 1, 0]}]})",
         R"("npc_coach" stands off the ground: its position's y must be 0)"},
        {R"({"camps": [{)" + camp + R"(, "position": [0, 0, 0]}, {)" + camp + R"(, "position": [9, 0, 9]}]})",
         R"(the camp "6f1d2a4e-0c3b-4b7e-9a51-1d7c3e0a8b21" needs a GUID of its own)"},
        {R"({"camps": [{"guid": "c1", "units": {"ghost": 1}, "drop": "drop_punk", "position": [0, 0, 0]}]})",
         R"(the camp "c1" keeps "ghost", which is no enemy of legacy/units.json)"},
        {R"({"camps": [{"guid": "c1", "units": {"player": 1}, "drop": "drop_punk", "position": [0, 0, 0]}]})",
         R"(the camp "c1" keeps "player", which is no enemy of legacy/units.json)"},
        {R"({"camps": [{"guid": "c1", "units": {"punks_man1": 1}, "drop": "drop_gold", "position": [0, 0, 0]}]})",
         R"(the camp "c1" drops "drop_gold", which is not in legacy/drops.json)"},
        {R"({"camps": [{"guid": "c1", "units": {"punks_man1": 1}, "drop": "drop_punk", "position": [0, -2, 0]}]})",
         R"(the camp "c1" stands off the ground)"},
    };
    for (const auto& mistake : cases) {
        try {
            // The label given to the node is looked for in the message below, so an error has to
            // say which file it comes from.
            CheckLegacySceneData(AssetNode(Json::Parse(mistake.scene), "legacy/scene.json"), configs, "legacy");
            ADD_FAILURE() << "no error for: " << mistake.message;
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), ::testing::AllOf(::testing::HasSubstr("legacy/scene.json"),
                                                       ::testing::HasSubstr(mistake.message)));
        }
    }
}

TEST(LegacyShieldBearerTest, ReadsEachHabitIntoItsOwnPlaceAndNamesEveryMistake)
{
    // Wraps the habits in an object under the key "guard", since ReadGuardHabits takes the object
    // around them and not the habits themselves.
    const auto shield = [](const std::string& guard) {
        return AssetNode(Json::Parse(R"({"guard": )" + guard + "}"), "legacy/scene.json");
    };
    // All five numbers differ, so a habit that landed in another's field would be noticed. The
    // reaction is a pair, with the quickest time first.
    const GuardHabits habits = ReadGuardHabits(
        shield(R"({"reaction": [0.1, 0.2], "parryChance": 0.3, "openSeconds": 4, "threatDistance": 5})"));
    EXPECT_EQ(habits.quickestReaction, 0.1f);
    EXPECT_EQ(habits.slowestReaction, 0.2f);
    EXPECT_EQ(habits.parryChance, 0.3f);
    EXPECT_EQ(habits.openSeconds, 4);
    EXPECT_EQ(habits.threatDistance, 5);

    // The cases mark out the accepted ranges. A chance is a share and not a percentage, so 30 is
    // refused; openSeconds may be 0 but not less, while threatDistance has to be above 0; and a
    // reaction of [0.2, 0.1] has its two ends the wrong way round.
    const struct {
        std::string guard;
        std::string message;
    } cases[] = {
        {R"({"reaction": [0.1, 0.2], "parryChance": 0.3, "openSeconds": 4})", R"("threatDistance" is missing)"},
        {R"({"reaction": [0.1, 0.2], "parryChance": 0.3, "openSecond": 4, "threatDistance": 5})", "openSecond"},
        {R"({"reaction": [0.2, 0.1], "parryChance": 0.3, "openSeconds": 4, "threatDistance": 5})",
         "must be [quickest, slowest]"},
        {R"({"reaction": [0.1, 0.2], "parryChance": 30, "openSeconds": 4, "threatDistance": 5})", "must lie in [0, 1]"},
        {R"({"reaction": [0.1, 0.2], "parryChance": 0.3, "openSeconds": -4, "threatDistance": 5})",
         "guard.openSeconds: must not be below 0"},
        {R"({"reaction": [0.1, 0.2], "parryChance": 0.3, "openSeconds": 4, "threatDistance": 0})",
         "guard.threatDistance: must be above 0"},
    };
    for (const auto& mistake : cases) {
        try {
            // The habits returned are not needed, as only the error matters here.
            ReadGuardHabits(shield(mistake.guard));
            ADD_FAILURE() << "no error for: " << mistake.message;
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), ::testing::AllOf(::testing::HasSubstr("legacy/scene.json"),
                                                       ::testing::HasSubstr(mistake.message)));
        }
    }
    // An object without "guard" is refused as well, instead of being given habits by default.
    EXPECT_THROW(ReadGuardHabits(AssetNode(Json::Parse("{}"), "legacy/scene.json")), AssetError);
}

} // namespace
} // namespace Vardello::Content
