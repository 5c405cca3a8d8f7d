#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/ui/AnimationToTarget.h"
#include "legacy/ui/inventory/InventoryWindow.h"
#include "legacy/ui/quests/QuestsDialogWindow.h"
#include "legacy/ui/quests/QuestsWindow.h"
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
#include "support/Sanitizers.h"
#include "support/SceneFootprint.h"
#include "support/game/GameTest.h"
#include "support/game/LateOlderTree.h"

#include <fmt/format.h>

#include <tuple>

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

/// A game that the windows are played in: a new one, or a late one, whose bag, quest log, buildings and trainings are
/// full.
struct Game {
    std::string_view name;
    bool late;
    /// Whether a quest is under way whose goal the quest log can show: a late game has ended every quest.
    bool questToLocate;
};

const Game Games[] = {{"New", false, true}, {"Late", true, false}};

void PrintTo(const Game& game, std::ostream* out)
{
    *out << game.name;
}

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

class WindowFootprintTest;

/// A window as the test plays it: when its first rounds have shown all that it shows, and one round of it.
struct WindowRound {
    /// The test's name for it.
    std::string_view id;
    /// Whether so many rounds have shown every content of the window, so that its footprint has reached its most.
    bool (WindowFootprintTest::*shownAll)(int rounds) const;
    /// Opens the window the way a player does, goes through what it shows, and closes it again.
    void (WindowFootprintTest::*play)();
};

/// Rounds of a camp's fight before its footprint counts as reached: its drops come by chance, and a pickup's label
/// record outlives the pickup a while, so that a fight ends a few reactive nodes above or below the one before without
/// growing round on round. It plays at least so many rounds, and on until its peak has held for some rounds in a row:
/// a swing that comes now and then is then seen among them, while a leak, which lifts the peak round on round, never
/// lets the peak hold and fails the warm-up.
constexpr int ChanceRounds = 12;
constexpr int PeakHeldRounds = 6;
/// Whether this is the sanitizers' short run: they play some fifteen times slower, so that a camp's far pickups fly
/// in sooner, unless VARDELLO_FOOTPRINT_ROUNDS asks for a run of its own length. The warm-up stays whole, since a
/// shorter one lets the swings through.
bool IsShortRun()
{
    return Testing::UnderSanitizers && !std::getenv("VARDELLO_FOOTPRINT_ROUNDS");
}
/// The seconds that a far pickup waits before it flies in on the short run, rather than the scene's.
constexpr float SanitizedFarPickupWait = 2;

/// The older scene as a player finds it in the game, with two more items in his bag, one of which he puts on and takes
/// off between openings, so that the bag, the item's card and the stats sheet show other contents each time.
class WindowFootprintTest : public Testing::GameTest,
                            public testing::WithParamInterface<std::tuple<Game, std::size_t>> {
public:
    /// Whether two rounds have shown the window's every content: most windows show all with the helmet on and off.
    bool TwoRounds(int rounds) const { return rounds >= 2; }
    /// Whether the quest log has read each of its rows in turn, one a round, scrolled to.
    bool EveryQuestRowRead(int rounds) const { return rounds >= std::max(2, questRows); }
    /// Whether the gym's bar has risen a level, which floats the new level over the player.
    bool GymLeveledUp(int rounds) const { return rounds >= 2 && levelUps > 0; }
    /// Whether each of the kitchen's three flights of pay has carried as many icons as a flight can.
    bool KitchenFlewEveryIcon(int rounds) const
    {
        return rounds >= 2 && kitchenIcons >= Require<::AnimationToTarget>().maxItems;
    }
    /// Whether a camp's fight has had rounds enough to cover the swings of its chance drops.
    bool ChanceCovered(int rounds) const { return rounds >= ChanceRounds && peakHeld >= PeakHeldRounds; }

    /// Plays an NPC's bubble and dialogue once.
    void PlayTalk()
    {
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
    }

    /// Plays the bag and an item's card once.
    void PlayBag()
    {
        Tap("LegacyMainWindow/Inventory");
        EXPECT_EQ(Require<Scripts::UI::New::Inventory::InventoryWindow>().ItemViews().size(),
                  Require<Scripts::DataModels::ItemsModel>().UnequippedItems().size())
            << "the bag has a tile for every item not worn";
        Tap("LegacyInventoryWindow/LegacyItemView");
        Tap("LegacyItemInfoWindow/Close");
        Tap("LegacyInventoryWindow/Close");
    }

    /// Plays the quest log read row by row once.
    void PlayQuestLog()
    {
        Tap("LegacyMainWindow/Quests");
        EXPECT_EQ(Require<Scripts::UI::New::Quests::QuestsWindow>().QuestRows().size(),
                  Require<Scripts::DataModels::QuestsModel>().QuestToShow().size())
            << "the log has a row for every quest that it shows";
        questRows = static_cast<int>(QuestRows().size());
        ASSERT_GT(questRows, 0);
        TapQuestRow(readings++ % questRows);
        Tap("LegacyQuestsWindow/Close");
    }

    /// Plays the quest log, a quest and its focus once.
    void PlayQuestFocus()
    {
        Tap("LegacyMainWindow/Quests");
        if (!PreviewALocatableQuest()) {
            EXPECT_FALSE(TheGame().questToLocate) << "the quest log shows the active quest's goal";
            Tap("LegacyQuestsWindow/Close");
            return;
        }
        Tap("LegacyQuestsWindow/Locate");
        RunFor(1.5f);
        Tap("LegacyFocusCameraWindow/Done");
        RunFor(1.5f);
        if (ui.IsVisible("LegacyQuestsWindow/Close"))
            Tap("LegacyQuestsWindow/Close");
    }

    /// Plays the buildings' popups and a building's window once.
    void PlayBuildings()
    {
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
    }

    /// Plays the gym's offer, its mini-game and its level-up once.
    void PlayGym()
    {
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
    }

    /// Plays the kitchen's offer, its shift and its pay once.
    void PlayKitchen()
    {
        auto& energy = Require<Scripts::DataModels::EnergyModel>();
        energy.Gain(energy.Capacity());
        TrainingBase::Get("business_kitchen")->OnInteract();
        RunFor(0.5f);
        // A shift's experience flies in three shares, an icon for each whole point of a share.
        const float pay = Scripts::Balance::Balance::Trainings::GetTrainingExpFinalValue(
            "business_kitchen", Require<Scripts::DataModels::TrainingsModel>().Get("business_kitchen").AllProgress());
        kitchenIcons = static_cast<int>(pay / 3);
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
    }

    /// Plays a camp's fight: its health bars, the hits' numbers and the loot's labels once.
    void PlayCampFight()
    {
        auto& loot = *Scenes::FindFirst<Scripts::Systems::Loot::LootSpawnSystem>();
        // On the short run a far pickup flies in sooner, which shortens the round and leaves it the same round.
        if (IsShortRun())
            loot.visualizeTimer = SanitizedFarPickupWait;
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
        // A pickup that lands out of the player's reach flies to him once its timer has run out.
        ASSERT_TRUE(RunUntil([&] { return loot.PendingCount() == 0 && Scenes::FindAll<Scripts::Loot::Loot>().empty(); },
                             Scripts::Loot::Loot::SPAWN_WAIT + 2 * loot.visualizeTimer));
        WarpTo(home);
    }

    /// Plays the death window once.
    void PlayDeath()
    {
        ThePlayer().ApplyDamage(1e9, 0, Scripts::Units::Unit::AttackTypes::Unknown, nullptr, {}, true);
        ASSERT_TRUE(RunUntil([this] { return ui.IsVisible("LegacyDeathWindow/Revive"); }));
        Tap("LegacyDeathWindow/Revive");
        RunFor(1);
    }

    /// Plays the stats sheet and a stat's breakdown once.
    void PlayStats()
    {
        Tap("LegacyMainWindow/Stats");
        Tap("LegacyUnitStatsWindow/LegacyUnitStatView/Details");
        Tap("LegacyStatDetailsWindow/Close");
        Tap("LegacyUnitStatsWindow/Close");
    }

protected:
    void SetUp() override;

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

    /// The open quest log's rows, in their order.
    static std::vector<SceneObject*> QuestRows()
    {
        std::vector<SceneObject*> rows;
        for (const auto& row : Require<Scripts::UI::New::Quests::QuestsWindow>().QuestRows())
            if (row)
                rows.push_back(&row->Object());
        return rows;
    }

    /// Scrolls the open quest log with a finger until the row is wholly in its well, and taps it.
    void TapQuestRow(std::size_t index)
    {
        const std::vector<SceneObject*> rows = QuestRows();
        for (int drag = 0; drag < 20 && !ui.CanReach(*rows.at(index)); ++drag) {
            const auto firstReached =
                std::ranges::find_if(rows, [this](const SceneObject* row) { return ui.CanReach(*row); });
            // A finger drawn up brings the rows below into the well.
            const bool below =
                firstReached == rows.end() || index > static_cast<std::size_t>(firstReached - rows.begin());
            ui.Drag("LegacyQuestsWindow/QuestsWell", {0, below ? 250.f : -250.f});
            RunFor(0.5f);
        }
        ui.Tap(*rows.at(index));
        RunFor(0.4f);
    }

    /// Previews the quest log's rows from the first on, until one shows a quest whose goal the log can show; false
    /// when none does.
    bool PreviewALocatableQuest()
    {
        for (std::size_t row = 0; row < QuestRows().size(); ++row) {
            TapQuestRow(row);
            if (ui.IsVisible("LegacyQuestsWindow/Locate"))
                return true;
        }
        return false;
    }

    /// The game that the window is played in.
    const Game& TheGame() const { return std::get<0>(GetParam()); }

    Vec3 home;
    /// Talks had with an NPC, quest log openings that read a row, and training runs that ended on a level-up.
    int talks = 0, readings = 0, levelUps = 0;
    /// The quest log's rows at its last opening.
    int questRows = 0;
    /// The whole points of each of the three shares in which the kitchen's last shift flew its pay: a flight carries
    /// an icon for each, up to the most that a flight may.
    int kitchenIcons = 0;
    /// The rounds in a row, up to the last one played, that left the footprint's peak as it was.
    int peakHeld = 0;
};

/// Every window that the test plays, in the order of the game's menus.
const WindowRound Windows[] = {
    {"Talk", &WindowFootprintTest::TwoRounds, &WindowFootprintTest::PlayTalk},
    {"Bag", &WindowFootprintTest::TwoRounds, &WindowFootprintTest::PlayBag},
    {"QuestLog", &WindowFootprintTest::EveryQuestRowRead, &WindowFootprintTest::PlayQuestLog},
    {"QuestFocus", &WindowFootprintTest::TwoRounds, &WindowFootprintTest::PlayQuestFocus},
    {"Buildings", &WindowFootprintTest::TwoRounds, &WindowFootprintTest::PlayBuildings},
    {"Gym", &WindowFootprintTest::GymLeveledUp, &WindowFootprintTest::PlayGym},
    {"Kitchen", &WindowFootprintTest::KitchenFlewEveryIcon, &WindowFootprintTest::PlayKitchen},
    {"CampFight", &WindowFootprintTest::ChanceCovered, &WindowFootprintTest::PlayCampFight},
    {"Death", &WindowFootprintTest::TwoRounds, &WindowFootprintTest::PlayDeath},
    {"Stats", &WindowFootprintTest::TwoRounds, &WindowFootprintTest::PlayStats},
};

void WindowFootprintTest::SetUp()
{
    Launch("legacy");
    if (TheGame().late)
        Testing::MakeTheOlderGameLate();
    auto& items = Require<Scripts::DataModels::ItemsModel>();
    items.CreateChild("footprint_helmet", "item_street_helmet");
    items.CreateChild("footprint_gloves", "item_striker_gloves");
    home = ThePlayer().Position();
    RunFor(0.5f);
    // A new game's quest log has something to show once the first giver has been heard, as a player hears him before
    // he opens it; the talk itself is measured from the very first.
    if (!TheGame().late && Windows[std::get<1>(GetParam())].play != &WindowFootprintTest::PlayTalk)
        PlayTalk();
}

TEST_P(WindowFootprintTest, EachWindowOpenedAndClosedAgainAndAgainTakesNoMoreThanItsFirstRoundsTook)
{
    // A window leaves nothing behind when, once it has shown every content that it will, no later round takes more
    // than the most that the rounds before took: a view, reaction or object kept by each opening passes that within a
    // round. Its first rounds last until it has shown each of its contents (see its shownAll). Under the sanitizers it
    // plays fewer rounds after those, so that the longest window stays well inside the tests' time limit on a loaded
    // machine; VARDELLO_FOOTPRINT_ROUNDS=10 gives them the release build's count.
    const int rounds = Testing::NumberFromEnvironment("VARDELLO_FOOTPRINT_ROUNDS", Testing::UnderSanitizers ? 3 : 10);
    constexpr int MostWarmUp = 60;
    const WindowRound& window = Windows[std::get<1>(GetParam())];
    int round = 0;
    const auto play = [&] {
        ChangeTheContents(round++);
        (this->*window.play)();
        RunFor(0.5f);
    };
    SceneFootprint peak = Testing::MeasureSceneFootprint();
    while (!(this->*window.shownAll)(round) && round < MostWarmUp) {
        play();
        const SceneFootprint raised = peak.Peak(Testing::MeasureSceneFootprint());
        peakHeld = raised == peak ? peakHeld + 1 : 0;
        peak = raised;
    }
    EXPECT_TRUE((this->*window.shownAll)(round))
        << "every content shown in " << round << " rounds, the peak held for the last " << peakHeld << ": " << peak;
    for (int i = 0; i < rounds; ++i) {
        play();
        const SceneFootprint now = Testing::MeasureSceneFootprint();
        EXPECT_TRUE(now.Within(peak)) << "round " << round << ": " << now << ", at most " << peak;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowFootprintTest,
                         testing::Combine(testing::ValuesIn(Games), testing::Range<std::size_t>(0, std::size(Windows))),
                         [](const testing::TestParamInfo<std::tuple<Game, std::size_t>>& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param).name,
                                                Windows[std::get<1>(info.param)].id);
                         });

} // namespace
