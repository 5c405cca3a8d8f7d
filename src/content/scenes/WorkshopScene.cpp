/*
 * Assembles the workshop: the live game on the arena floor, then a menu of exhibits, then the
 * developer console with its tools. The level function lays the floor and fills it from data
 * files, while the exhibits pair a name with an action for the menu. The game goes in first
 * because the exhibits act on what it brings, such as the upgrades window.
 */
#include "content/scenes/WorkshopScene.h"

#include "content/combat/CombatExhibits.h"
#include "content/economy/BuildingContent.h"
#include "content/legacy/MeleeSparring.h"
#include "content/prototype/SandboxTools.h"
#include "content/scenes/Arena.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/WorkshopShowcase.h"
#include "content/ui/ComboDialogs.h"
#include "content/ui/ComboExhibits.h"
#include "content/ui/EconomyWindows.h"
#include "content/ui/GridExhibits.h"
#include "content/ui/IntroExhibits.h"
#include "content/ui/PlayWindows.h"
#include "content/ui/StatLayouts.h"
#include "content/ui/WorkshopMenu.h"
#include "content/units/Spawners.h"
#include "content/world/QuestBook.h"
#include "content/world/WorldObjects.h"
#include "economy/slot_trainer/SlotReelAnimation.h"
#include "engine/render/Camera.h"
#include "ui/screens/minimap/MinimapBakeUtility.h"
#include "ui/screens/upgrades/UpgradesWindow.h"

namespace Vardello::Content {

namespace {

/// What stands on the workshop's floor.
void BuildWorkshopLevel(SceneObject& level)
{
    AddArenaGround(level);
    for (const AssetNode& building : Assets::Load("economy/workshop_buildings.json").Items())
        AddBuilding(level, building);

    // Loaded once and read twice: for the objects of the world and for the units.
    const AssetNode questGround = Assets::Load("level/workshop_quest.json");
    AddWorldObjects(level, questGround);
    AddUnitObjects(level, questGround);
    // Has to follow both calls above, since it checks the quests' places against what now stands
    // in the level.
    CheckQuestPlaces(*LoadQuestBook(WorkshopQuests), level);
    AddEngineShowcase(level, {});
}

/// Its outline is switched on and off from the menu.
Exhibit AddMapCamera(SceneObject& root)
{
    SceneObject& object = root.AddChild("MapCamera");
    object.Add<Camera>();
    // The exhibit's action captures this reference by value, as the local variable ends with the
    // function and the button does not.
    const Ref<UI::Minimap::MinimapBakeUtility> bake = object.Add<UI::Minimap::MinimapBakeUtility>();
    bake->Reset();
    // Starts switched off, so the first press of the button shows the outline and the next hides
    // it.
    bake->SetEnabled(false);
    // Small enough for the player to see its edges from the middle of the floor.
    bake->BakeCamera().orthographicSize = 4;
    return {"Map capture area", [bake] { bake->SetEnabled(!bake->IsEnabled()); }};
}

/// The windows and demonstrations that nothing in the game opens.
std::vector<Exhibit> AddExhibits(SceneObject& root)
{
    std::vector<Exhibit> exhibits;
    // The window is looked up at the press, and Require expects it to exist: the scene's window
    // list has to keep its upgrades template.
    exhibits.push_back({"Upgrades", [] { Service<UpgradesWindow>::Require().Open(); }});
    // The reel's sign is placed straight away; the button only spins it, so its reference is kept
    // for the action.
    const Ref<Training::GymSlots::SlotReelAnimation> reel = AddReelSign(root, {3, 1.5f, 0});
    exhibits.push_back({"Spin the reel", [reel] { reel->StartSpin("energy", 1.5f, 0); }});
    exhibits.push_back(AddMapCamera(root));
    AddComboExhibits(root, exhibits);
    AddIntroExhibits(root, exhibits);
    AddGridExhibits(root, exhibits);
    AddCombatExhibits(root, exhibits);
    AddMeleeSparring(root, {-2.5f, 0, 0.9f}, exhibits);
    return exhibits;
}

} // namespace

// The level's kind is left at its default, Workshop, and the player's start at the default
// position.
void BuildWorkshopScene(SceneObject& root)
{
    BuildGameScene(root,
                   {.build = BuildWorkshopLevel,
                    .windows = {GoldMineWindowTemplate(), HouseWindowTemplate(), IntroWindowTemplate(),
                                UpgradesWindowTemplate(), ComboUpgradeWindowTemplate(), JokerShardsWindowTemplate(),
                                StrikePreviewWindowTemplate(), StatsInfoWindowTemplate()}});
    // The exhibits are an argument, so they are all built before the menu that lists them. The
    // same holds for the console and its tools on the next line.
    AddWorkshopMenu(root, AddExhibits(root));
    AddSandboxWorkshop(root, AddSandboxConsole(root));
}

} // namespace Vardello::Content
