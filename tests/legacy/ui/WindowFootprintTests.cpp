#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/ui/quests/QuestsDialogWindow.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingMiniGameView.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/loot/Loot.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/LootSpawnSystem.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Npc.h"
#include "support/SceneFootprint.h"
#include "support/game/GameTest.h"

namespace {

using namespace Engine;
namespace Scripts = ::Content::Scripts;
using Testing::SceneFootprint;

template <class Service>
Service& Require()
{
    return Scripts::Utils::Service<Service>::Require();
}

Scripts::Units::Player& ThePlayer()
{
    return Require<Scripts::Units::Player>();
}

/// The older scene as a player finds it, with two items in his bag, one of which he puts on and takes off between
/// openings, so that the bag, the item's card and the stats sheet show other contents each time.
class WindowFootprintTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Launch("legacy");
        auto& items = Require<Scripts::DataModels::ItemsModel>();
        items.CreateChild("footprint_helmet", "item_street_helmet");
        items.CreateChild("footprint_gloves", "item_striker_gloves");
        home = ThePlayer().Position();
        RunFor(0.5f);
    }

    /// Puts the helmet on in one round and takes it off in the next.
    void ChangeTheContents(int round)
    {
        for (const auto& item : Require<Scripts::DataModels::ItemsModel>().All())
            if (item->Guid() == "footprint_helmet") {
                if (round % 2 == 0)
                    item->TryEquip(Require<Scripts::DataModels::UnitsModel>().Player().Key());
                else
                    item->TryUnEquip();
            }
        RunFor(0.2f);
    }

    /// Taps the element and lets the screens answer.
    void Tap(std::string_view name)
    {
        ui.Tap(name);
        RunFor(0.4f);
    }

    /// Sets the player down at the spot and lets the world labels around him come and go.
    void WarpTo(Vec3 spot)
    {
        ThePlayer().Character().Motion().Warp(spot);
        RunFor(0.5f);
    }

    Vec3 home;
    /// Talks had with an NPC, close-ups of a quest's goal, and training runs that ended on a level-up.
    int talks = 0, focuses = 0, levelUps = 0;
};

/// The scene's NPC that has something to say, or null.
Scripts::Npcs::Npc* TalkativeNpc()
{
    for (Scripts::Npcs::Npc* npc : Scenes::FindAll<Scripts::Npcs::Npc>())
        if (npc->Model() && npc->Model()->CanTalk())
            return npc;
    return nullptr;
}

/// Whether the camp has all its enemies, each of them out of his spawn.
bool CampIsUp(const Scripts::Spawners::Spawner& camp)
{
    return camp.AliveEnemiesCount() == camp.CalculateMaxEnemies() &&
           std::ranges::none_of(camp.AliveEnemies(), [](const auto& enemy) {
               return !enemy || enemy->StateIs(Scripts::States::UnitStates::Spawn());
           });
}

/// A window as the test plays it: its rounds before its footprint is taken, and one round of it.
struct WindowRound {
    std::string_view name;
    int warmUp;
    /// Opens the window the way a player does, goes through what it shows, and closes it again.
    std::function<void()> play;
};

TEST_F(WindowFootprintTest, EachWindowOpenedAndClosedAgainAndAgainTakesNoMoreThanItsFirstRoundsTook)
{
    // A window leaves nothing behind when, once it has shown every content that it will, no later round takes more
    // than the most that the rounds before took: a view, reaction or object kept by each opening passes that within a
    // round. Two rounds show each window with the helmet on and off. The training stations take longer: the gym's bar
    // first rises on its tenth run, which floats its new level over the player, and the kitchen's rising levels fly
    // more icons of its pay, five by its fifth shift. So does a camp, whose drops come by chance and whose reactive
    // graph ends a fight a few nodes larger or smaller than the one before.
    constexpr int WarmUp = 3, LongWarmUp = 12, Rounds = 10;
    const WindowRound windows[] = {
        {"an NPC's bubble and dialogue", WarmUp,
         [this] {
             ++talks;
             if (Scripts::Npcs::Npc* npc = TalkativeNpc()) {
                 WarpTo(npc->Object().Position());
                 Tap("LegacyNpcTalkView/Content/Talk");
                 Tap("LegacyQuestsDialogWindow/Continue");
                 WarpTo(home);
                 return;
             }
             // Once the story has nothing more to say here, the dialogue is opened on its quests in turn.
             const std::vector<Scripts::Npcs::Npc*> npcs = Scenes::FindAll<Scripts::Npcs::Npc>();
             auto& dialogue = Require<Scripts::UI::New::Quests::QuestsDialogWindow>();
             dialogue.SetData(talks % 2 ? "quest_test_kill_punk" : "quest_coach_workout",
                              npcs.at(talks % npcs.size())->npcKey, {});
             dialogue.Open();
             RunFor(0.4f);
             Tap("LegacyQuestsDialogWindow/Continue");
         }},
        {"the bag and an item's card", WarmUp,
         [this] {
             Tap("LegacyMainWindow/Inventory");
             Tap("LegacyInventoryWindow/LegacyItemView");
             Tap("LegacyItemInfoWindow/Close");
             Tap("LegacyInventoryWindow/Close");
         }},
        {"the quest log, a quest and its focus", WarmUp,
         [this] {
             Tap("LegacyMainWindow/Quests");
             Tap("LegacyQuestsWindow/LegacyQuestItemView");
             if (!ui.IsVisible("LegacyQuestsWindow/Locate")) {
                 Tap("LegacyQuestsWindow/Close");
                 return;
             }
             Tap("LegacyQuestsWindow/Locate");
             ++focuses;
             RunFor(1.5f);
             Tap("LegacyFocusCameraWindow/Done");
             RunFor(1.5f);
             if (ui.IsVisible("LegacyQuestsWindow/Close"))
                 Tap("LegacyQuestsWindow/Close");
         }},
        {"the buildings' popups and a building's window", WarmUp,
         [this] {
             bool opened = false;
             for (const Scripts::Constructions::Construction* building :
                  Scenes::FindAll<Scripts::Constructions::Construction>()) {
                 WarpTo(building->trigger->Object().Position());
                 if (ui.IsVisible("LegacyHomePopup/Content/Open")) {
                     Tap("LegacyHomePopup/Content/Open");
                     Tap("LegacyConstructionWindow/Close");
                     opened = true;
                 }
             }
             EXPECT_TRUE(opened) << "a building's popup opens its window";
             WarpTo(home);
         }},
        {"the gym's offer, its mini-game and its level-up", LongWarmUp,
         [this] {
             // The bar stays the gym's offer: the runs that would master it are taken back.
             Require<Scripts::DataModels::TrainingsModel>().Get("bar").Data().AllTimeProgress->SetValue(0);
             auto& energy = Require<Scripts::DataModels::EnergyModel>();
             energy.Gain(energy.Capacity());
             TrainingBase::Get("gym")->OnInteract();
             RunFor(0.5f);
             Tap("LegacyTrainingsPopup/Start");
             auto& game = *Require<Scripts::UI::Stats::TrainingWindow>().miniGameView;
             for (int stop = 0; stop < 4 && !game.IsFinished(); ++stop) {
                 // The pointer stopped in the middle of the bar, its green zone.
                 game.pointer->SetAnchoredPosition({0.5f * game.bar->Size().x, game.pointer->AnchoredPosition().y});
                 game.moveSpeed = 0;
                 Tap("LegacyTrainingWindow/Stop");
                 RunFor(0.8f);
             }
             Tap("LegacyTrainingWindow/Finish");
             RunFor(0.5f);
             levelUps += ui.IsVisible("LegacyTrainingLevelUpWindow/Continue");
             if (ui.IsVisible("LegacyTrainingLevelUpWindow/Continue"))
                 Tap("LegacyTrainingLevelUpWindow/Continue");
             RunFor(0.5f);
         }},
        {"the kitchen's offer, its shift and its pay", LongWarmUp,
         [this] {
             auto& energy = Require<Scripts::DataModels::EnergyModel>();
             energy.Gain(energy.Capacity());
             TrainingBase::Get("business_kitchen")->OnInteract();
             RunFor(0.5f);
             Tap("LegacyTrainingsPopup/Start");
             ASSERT_TRUE(RunUntil([this] { return ui.IsVisible("LegacyBusinessWindow/Finish"); }));
             RunFor(5);
             Tap("LegacyBusinessWindow/Finish");
             RunFor(1);
             for (const std::string_view result :
                  {"LegacyTrainingLevelUpWindow/Continue", "LegacyBusinessRewardWindow/Continue"})
                 if (ui.IsVisible(result))
                     Tap(result);
             RunFor(0.5f);
             EXPECT_FALSE(ui.IsVisible("LegacyBusinessWindow/Finish"));
         }},
        {"a camp's fight: its health bars, the hits' numbers and the loot's labels", LongWarmUp,
         [this] {
             Scripts::Spawners::Spawner& camp = *Scenes::FindAll<Scripts::Spawners::Spawner>().front();
             camp.ResetByCheat();
             WarpTo(camp.Object().Position());
             ASSERT_TRUE(RunUntil([&] { return CampIsUp(camp); })) << camp.guid;
             for (int blow = 0; blow < 2; ++blow) {
                 // Each enemy is hurt first, which shows his bar and a number, and then falls to the second blow.
                 for (const Engine::Ref<Scripts::Units::Enemy> enemy : std::vector(camp.AliveEnemies()))
                     if (enemy)
                         enemy->ApplyDamage(0.6 * enemy->MaxHealth(), 1, Scripts::Units::Unit::AttackTypes::Melee,
                                            &ThePlayer(), {0, 0, 1}, true);
                 RunFor(0.5f);
             }
             EXPECT_EQ(camp.AliveEnemiesCount(), 0);
             // A body drops its loot as it goes down; then each pickup flies into the player and pays.
             RunFor(2);
             const auto& loot = *Scenes::FindFirst<Scripts::Systems::Loot::LootSpawnSystem>();
             // A pickup that lands out of the player's reach flies to him once its timer has run out.
             ASSERT_TRUE(
                 RunUntil([&] { return loot.PendingCount() == 0 && Scenes::FindAll<Scripts::Loot::Loot>().empty(); },
                          2 * loot.visualizeTimer));
             WarpTo(home);
         }},
        {"the death window", WarmUp,
         [this] {
             ThePlayer().ApplyDamage(1e9, 0, Scripts::Units::Unit::AttackTypes::Unknown, nullptr, {}, true);
             ASSERT_TRUE(RunUntil([this] { return ui.IsVisible("LegacyDeathWindow/Revive"); }));
             Tap("LegacyDeathWindow/Revive");
             RunFor(1);
         }},
        {"the stats sheet and a stat's breakdown", WarmUp,
         [this] {
             Tap("LegacyMainWindow/Stats");
             Tap("LegacyUnitStatsWindow/LegacyUnitStatView/Details");
             Tap("LegacyStatDetailsWindow/Close");
             Tap("LegacyUnitStatsWindow/Close");
         }},
    };

    for (const auto& [name, warmUp, open] : windows) {
        SCOPED_TRACE(name);
        int round = 0;
        const auto play = [&] {
            ChangeTheContents(round++);
            open();
            RunFor(0.5f);
        };
        SceneFootprint peak = Testing::MeasureSceneFootprint();
        for (int i = 0; i < warmUp; ++i) {
            play();
            peak = peak.Peak(Testing::MeasureSceneFootprint());
        }
        for (int i = 0; i < Rounds; ++i) {
            play();
            const SceneFootprint now = Testing::MeasureSceneFootprint();
            EXPECT_TRUE(now.Within(peak)) << "round " << round << ": " << now << ", at most " << peak;
        }
    }
    EXPECT_GE(focuses, Rounds) << "the quest log shows the active quest's goal";
    EXPECT_GE(levelUps, 1) << "a run of the gym has ended on its level-up";
}

} // namespace
