#include "content/scenes/WorkshopScene.h"

#include "content/economy/BuildingContent.h"
#include "content/scenes/Arena.h"
#include "content/scenes/GameScene.h"
#include "content/ui/EconomyWindows.h"
#include "content/ui/GridExhibits.h"
#include "content/ui/kit/Kit.h"
#include "content/units/Spawners.h"
#include "content/world/QuestBook.h"
#include "content/world/WorldObjects.h"
#include "economy/slot_trainer/SlotReelAnimation.h"
#include "ui/screens/upgrades/UpgradesWindow.h"

namespace Vardello::Content {

namespace {

/// What stands on the workshop's floor.
void BuildWorkshopLevel(SceneObject& level)
{
    AddArenaGround(level);
    for (const AssetNode& building : Assets::Load("economy/workshop_buildings.json").Items())
        AddBuilding(level, building);

    const AssetNode questGround = Assets::Load("level/workshop_quest.json");
    AddWorldObjects(level, questGround);
    AddUnitObjects(level, questGround);
    CheckQuestPlaces(*LoadQuestBook(WorkshopQuests), level);
}

/// The windows and demonstrations that nothing in the game opens.
std::vector<Exhibit> AddExhibits(SceneObject& root)
{
    std::vector<Exhibit> exhibits;
    exhibits.push_back({"Upgrades", [] { Service<UpgradesWindow>::Require().Open(); }});
    const Ref<Training::GymSlots::SlotReelAnimation> reel = AddReelSign(root, {3, 1.5f, 0});
    exhibits.push_back({"Spin the reel", [reel] { reel->StartSpin("energy", 1.5f, 0); }});
    AddGridExhibits(root, exhibits);
    return exhibits;
}

/// A button on the left edge that brings up the list of exhibits.
void AddExhibitMenu(SceneObject& root, const std::vector<Exhibit>& exhibits)
{
    using namespace Kit;
    const Node screen = MakeScreen(root.AddChild("WorkshopMenu"), Order::Hud);
    const Node opener =
        AddButton(screen, "Exhibits", "Exhibits", Tones::Secondary).At(Align::MiddleLeft, Space::Margin);
    SceneObject& list = SceneObject::CreateInactive("ExhibitList", &root);
    const Frame frame = AddDialog(MakeScreen(list, Order::Popup), "Workshop", {.closing = Closing::ByOwner});

    opener.Get<Button>().OnClick.Subscribe(list, [&list] { list.SetActive(true); });
    frame.close.Get<Button>().OnClick.Subscribe(list, [&list] { list.SetActive(false); });
    for (const Exhibit& exhibit : exhibits) {
        const Node button = AddButton(frame.body, exhibit.name, exhibit.name, Tones::Secondary).FillWidth();
        button.Get<Button>().OnClick.Subscribe(list, [&list, open = exhibit.open] {
            list.SetActive(false);
            open();
        });
    }
}

} // namespace

void BuildWorkshopScene(SceneObject& root)
{
    BuildGameScene(root,
                   {.build = BuildWorkshopLevel, .windows = {GoldMineWindowTemplate(), UpgradesWindowTemplate()}});
    AddExhibitMenu(root, AddExhibits(root));
}

} // namespace Vardello::Content
