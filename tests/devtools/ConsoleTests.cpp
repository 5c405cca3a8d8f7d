/*
 * Tests the developer console in two ways: by running its actions by name and reading their
 * reports in the log, and by typing and clicking in its window. Variables feed some of the
 * actions, so a test sets "Combo Key" or "Main Stat" before running the command that reads it.
 * Reports tell what an action claims, and most tests also compare the game state behind them, such
 * as balances, stats, quests or open windows. Actions called in a row share that state, so later
 * expectations build on earlier ones.
 */
#include "combat/combos/ComboMastery.h"
#include "combat/combos/RuntimeCombo.h"
#include "content/economy/BuildingContent.h"
#include "devtools/DevToolsTest.h"
#include "devtools/cheats/CheatInitializer.h"
#include "devtools/cheats/DebugButtonVisibility.h"
#include "economy/loot/PendingRewards.h"
#include "economy/slot_trainer/SlotTrainerCVars.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/scene/Scenes.h"
#include "ui/hud/overlays/LootRewardWindow.h"
#include "ui/screens/settings/RateUsWindow.h"
#include "ui/screens/shop/ShopWindow.h"
#include "ui/screens/slot_trainer/SlotTrainerWindow.h"
#include "world/map/MapZone.h"
#include "world/quests/QuestStorage.h"
#include "world/root/GameManager.h"

namespace Vardello::Cheats {
namespace {

class ConsoleTest : public DevToolsTest {
protected:
    /// Runs an action, and expects its report.
    void Run(std::string_view action, const std::string& report)
    {
        // Runs the action directly, without opening the window. A report may be just the beginning
        // of the message where the rest varies, as in "Unlocked ".
        Console().Run(action);
        EXPECT_TRUE(WasLogged("[Cheat] " + report)) << action << " should say " << report;
    }

    void Type(std::string text)
    {
        // The text goes to whichever field has the focus, so a click on an editor or the search
        // box has to come first.
        Inputs::Push(TextEvent{std::move(text)});
        Step(2);
    }

    /// The editor beside a variable's name.
    void ClickEditorOf(std::string_view name) { Swipe({240, PlaceOf(name).Center().y}); }

    static double Balance(std::string_view key) { return Player().wallet->Get(key); }
};

TEST_F(ConsoleTest, StaysHiddenUntilTheCheatsAreRegisteredAndThenCopesWithoutAGame)
{
    SceneObject& object = SceneObject::Create("Console");
    const DevConsole& console = object.Add<DevConsole>();
    CheatInitializer& cheats = object.Add<CheatInitializer>();
    // Adding the initializer leaves the whole object inactive, and the console is not available as
    // a service until RegisterCheats runs.
    EXPECT_FALSE(object.IsActiveSelf() || Service<DevConsole>::Get());
    EXPECT_THAT(console.Entries(), testing::IsEmpty());

    cheats.RegisterCheats();
    EXPECT_TRUE(object.IsActiveSelf());
    // Runs every registered action with no game at all: each must log what it lacks, and none may
    // throw. Entries without an action are the variables.
    for (const DevConsole::Entry& entry : console.Entries())
        if (entry.action)
            entry.action();
    for (const char* missing : {"PlayerController", "QuestStorage", "LootRewardWindow", "PendingRewards",
                                "MinimapWindow", "ShopWindow", "RateUsWindow", "RewardedAdSystem"})
        EXPECT_TRUE(WasLogged(fmt::format("[Cheat] {} not found", missing))) << missing;
    EXPECT_TRUE(WasLogged("[Cheat] Open a Slot Trainer first"));

    // Misuse throws instead of being ignored: running a variable as if it were an action, choosing
    // a value that is not on offer, and giving a bool to a number.
    EXPECT_THROW(console.Run("Main Stat"), std::invalid_argument);
    EXPECT_THROW(console.Variable("Main Stat").Set("Wings"), std::invalid_argument);
    EXPECT_THROW(console.Variable("Main Stat Value").Set(true), std::invalid_argument);
}

TEST_F(ConsoleTest, TheWindowRunsActionsEditsVariablesAndSearches)
{
    LaunchWithTools();
    PressKey(Key::Backquote);
    ScrollAndClick("Add 1000 GEMS");
    EXPECT_EQ(Balance("GEMS"), 1000);
    EXPECT_TRUE(ToolsShow("[Cheat] Added 1000 GEMS"));
    Screenshot("console");

    // The search box lies 26 units below the middle of the title.
    Swipe(PlaceOf("Console (`)").Center() + Vec2(0, 26));
    // Typed in two pieces to show that the box keeps its focus and its text while the list
    // narrows. "Open Shop" would pass the filter with "s" alone but not with "stat", and "Main
    // Stat" shows that case is ignored.
    Type("s");
    Type("tat");
    EXPECT_FALSE(ToolsShow("Open Shop"));
    ClickEditorOf("Main Stat");
    Screenshot("console_choice");
    Click("Legs");
    ClickEditorOf("Main Stat Value");
    Type("42.5");
    // Enter commits the number; the action clicked next reads the variable, not the text in the
    // editor.
    PressKey(Key::Enter);
    Click("Set Selected Main Stat Value");
    EXPECT_EQ(Player().stats.legs.Exp(), 42.5f);

    // Still reachable without clearing the search, because "unit_state_labels" contains "stat" as
    // well.
    ClickEditorOf("unit_state_labels");
    Spawn("enemy_punk", {2, 0, 0});
    Step(2);
    EXPECT_TRUE(ui.Shows("State: ") && ui.Shows("No animation"));
    // The console variable and the game's own setting are one value, so a write here is seen by
    // the slot trainer's code.
    Console().Variable("slot_skip_anim").Set(true);
    EXPECT_TRUE(SlotTrainer::SlotTrainerCVars::SkipSlotAnimation());
}

TEST_F(ConsoleTest, EnergyAndCurrencies)
{
    LaunchWithTools();
    const double cap = Stats::GlobalStats::EnergyMax().Value(), gold = Balance("GOLD");
    // Five below the cap, so adding 100 must stop at the cap. The command with 300 energy behaves
    // differently and goes beyond it, to cap + 300.
    Player().SetEnergy(cap - 5);
    Run("Add 100 Energy", "Added 100 energy");
    EXPECT_EQ(Player().Energy(), cap);
    Run("Add 300 Energy + 10K Gold", "Added 300 energy + 10K gold");
    EXPECT_EQ(Player().Energy(), cap + 300);
    EXPECT_EQ(Balance("GOLD"), gold + 10000);

    const int jokerCap = Player().wallet->GetFull(CurrencyNames::JOKER_COMMON).maxAmount;
    Run("Add All Jokers (max)", fmt::format("Added all jokers to max: Common={}, Rare=", jokerCap));
    EXPECT_EQ(Balance(CurrencyNames::JOKER_COMMON), jokerCap);
    Run("Add All Currency (99999)", "Added 99999 of all currencies");
    EXPECT_EQ(Balance(CurrencyNames::GetShardKey(ComboNames::BASIC)), 99999);

    Run("Clear All Currency", "Cleared all currencies to 0");
    // The test key is left out of the clearing and keeps the 99999 it got from the command before.
    for (const std::string& key : CurrencyNames::GetAllCurrencyKeys())
        EXPECT_EQ(Balance(key), key == CurrencyNames::KEY_TEST ? 99999 : 0) << key;
}

TEST_F(ConsoleTest, CombosAndStats)
{
    LaunchWithTools();
    // "Combo Key" starts as 'NONE', which matches no combo, so the action reports that and changes
    // nothing.
    Run("Mastery LvlUp", "Combo 'NONE' not found or no mastery");
    Run("Unlock All Combos", "Unlocked ");
    const Combat::RuntimeCombo& combo = *Player().combos.Get("COMBO_STREET_STRIKE_1");
    EXPECT_TRUE(combo.IsUnlocked());
    Run("Max All Combos (Level + Tier)", fmt::format("Maxed all {} combos", Player().combos.Items().size()));
    EXPECT_EQ(combo.Tier(), combo.def->MaxTier());
    Console().Variable("Combo Key").Set(combo.Key());
    // The expected report is built before Run is entered, so Level() is still the old level: a
    // combo at mastery 0 must report "lvl 1".
    Run("Mastery LvlUp", fmt::format("{} mastery → lvl {}", combo.Key(), combo.Mastery()->Level() + 1));

    Run("Set All Main Stats Value", "Set all main stats to 100");
    EXPECT_EQ(Player().stats.jump.Exp(), 100);
    Player().SetHp(Player().hpMax.Value());
    Console().Variable("Main Stat").Set("HP");
    // A negative value is raised to 0 before it is stored, and the report names the stored value.
    Console().Variable("Main Stat Value").Set(-5.f);
    Run("Set Selected Main Stat Value", "Set HP value to 0");
    EXPECT_EQ(Player().stats.hp.Exp(), 0);
    // Setting the HP stat must leave current health equal to the maximum as it stands after the
    // change.
    EXPECT_EQ(Player().Hp(), Player().hpMax.Value());
}

TEST_F(ConsoleTest, QuestsOfTheTown)
{
    Launch("dev");
    const Quests::QuestStorage& storage = *GameManager::FindQuests();
    const auto startedCount = [&] { return std::ranges::count_if(storage.Quests(), &Quests::RuntimeQuest::IsStarted); };
    // Some quests may already have started with the scene, so the report is compared with the
    // difference: 2 before and 9 after must read "Started 7 quests". The count after is known only
    // once the action has run, which is why Run is not used here.
    const auto before = startedCount();
    Console().Run("Start All Quests");
    EXPECT_TRUE(WasLogged(fmt::format("[Cheat] Started {} quests", startedCount() - before)));
    ASSERT_LT(startedCount(), std::ssize(storage.Quests())) << "some are locked, and must not be counted";

    const Quests::RuntimeQuest& quest = **std::ranges::find_if(storage.Quests(), &Quests::RuntimeQuest::IsRunning);
    // The step's name is read before the action runs, and it is the first step, so the quest found
    // must not have advanced yet.
    Run("Complete Quest Step", "Completing step: " + quest.GetFirstStep()->Key());
    // A quest with several steps moves on to index 1, while one with a single step is completed at
    // once.
    EXPECT_TRUE(quest.StepIndex() == 1 || quest.IsCompleted());

    // Completes the quests that lead up to the named one but not that quest itself, as the next
    // two checks show.
    Run("Open test_zone_01 + complete to act1_ghost_fighter", "Opened zone 'test_zone_01'. Completed ");
    EXPECT_TRUE(storage.IsCompleted("act1_strange_energy"));
    EXPECT_FALSE(storage.IsCompleted("act1_ghost_fighter"));
    RunFor(1);
}

TEST_F(ConsoleTest, OpensTheTestZoneWhereThereIsOne)
{
    LaunchWithTools();
    auto& zone = SceneObject::Create("Zone").Add<Map::MapZone>();
    // The arena has no such zone, so one is made by hand. Its key is set before the first frame
    // runs, and the command finds it by that key.
    zone.zoneKey = "test_zone_01";
    Step(2);
    Console().Run("Open test_zone_01 + complete to act1_ghost_fighter");
    // The report comes some frames after the command, so the log is polled instead of being read
    // at once.
    EXPECT_TRUE(RunUntil([this] { return WasLogged("[Cheat] Opened map zone: test_zone_01"); }));
    EXPECT_TRUE(zone.IsOpen());
}

TEST_F(ConsoleTest, EditsNumbersAndTextsUntilTheyAreUnregistered)
{
    LaunchWithTools();
    Console().RegisterVariable(std::make_shared<ConsoleVariable>("my_count", 0));
    Console().RegisterVariable(std::make_shared<ConsoleVariable>("my_name", std::string()));
    PressKey(Key::Backquote);
    Swipe(PlaceOf("Console (`)").Center() + Vec2(0, 26));
    Type("my_");
    ClickEditorOf("my_count");
    Type("7");
    PressKey(Key::Enter);
    ClickEditorOf("my_name");
    // The text is stored as it is typed, without the Enter that the number above is given.
    Type("Kai");
    EXPECT_EQ(Console().Variable("my_count").Get<int>(), 7);
    EXPECT_EQ(Console().Variable("my_name").Get<std::string>(), "Kai");

    // Removed while the window is open and its editor was the last one used; the row must be gone
    // from the next frame drawn.
    Console().Unregister("my_name");
    EXPECT_FALSE(ToolsShow("my_name"));
}

TEST_F(ConsoleTest, RewardsAndScreens)
{
    LaunchWithTools();
    Run("Show Rewarded Ad NOW", "Forcing rewarded ad to show NOW");
    EXPECT_TRUE(RunUntil([this] { return ui.IsVisible("Offer/Button"); }, 1));

    auto& rewards = Service<LootRewardWindow>::Require();
    const double gold = Balance("GOLD");
    Run("Drop Test Loot", "Dropped test loot");
    EXPECT_EQ(rewards.CurrentLoot().size(), 2u);
    Run("Enqueue 1 Pending Reward", "Enqueued 1 pending reward");
    Run("Enqueue Mixed Pending Rewards", "Enqueued mixed pending rewards (5 items)");
    // The two commands fill the same queue: 1 + 5 = 6.
    EXPECT_EQ(Service<Loot::PendingRewards>::Require().Queue().size(), 6u);
    // Two popups are awaited and closed in turn. The gold is compared only afterwards, when both
    // have paid out.
    for (int popup = 0; popup < 2; ++popup) {
        ASSERT_TRUE(RunUntil([&] { return rewards.IsOpen(); }, 3));
        rewards.Close();
    }
    EXPECT_EQ(Balance("GOLD"), gold + 5000);

    auto& shop = Service<UI::Shop::ShopWindow>::Require();
    Run("Open Shop", "Opened ShopWindow");
    EXPECT_TRUE(shop.IsOpen());
    // Taking the free offer starts its cooldown, so the reset that follows has something to undo.
    ASSERT_TRUE(shop.TryCollectFree());
    Run("Reset Shop Free Cooldown", "Reset shop free cooldown");
    EXPECT_TRUE(shop.CanCollectFree());
    Run("Reset Shop Refresh", "Reset shop refresh cooldown");
    EXPECT_EQ(shop.RefreshRemaining(), TimeSpan());
    Run("Reveal All Fog", "Fog revealed");
    Run("Open Rate Us Window", "Opened RateUsWindow");
    EXPECT_TRUE(Service<UI::RateUs::RateUsWindow>::Require().IsOpen());
    Step(2);
}

TEST_F(ConsoleTest, ForcesTheSlotMachinesResults)
{
    // The callback adds the station and the tools to the level while it is being built.
    LaunchArena([](SceneObject& level) {
        Content::AddStation(level, Asset(R"({"key": "PunchingBag", "position": [0, 0, 3]})"));
        Content::AddDeveloperTools(level);
    });
    auto& window = Service<UI::SlotTrainer::SlotTrainerWindow>::Require();
    auto& station = *Scenes::FindFirst<SlotTrainer::SlotTrainerStation>();
    // The slot commands act on the open trainer window; without one they only report that it has
    // to be opened first.
    window.OpenFor(station);
    // Runs one forced spin to its end and returns what it changed: hands experience first, energy
    // second. IsSpinning is checked right after the command, since otherwise a spin that never
    // began would pass for a finished one.
    const auto spin = [&](const char* action) {
        const float exp = Player().stats.hands.Exp(), energy = Player().Energy();
        Console().Run(action);
        EXPECT_TRUE(window.IsSpinning()) << action;
        EXPECT_TRUE(RunUntil([&] { return !window.IsSpinning(); }, 15)) << action;
        return std::pair(Player().stats.hands.Exp() - exp, Player().Energy() - energy);
    };
    Player().SetEnergy(10);
    const float pairExp = spin("Slot: Force Pair").first;
    // Exact rewards are not fixed here, only their order: a jackpot must give more experience than
    // a pair.
    EXPECT_GT(spin("Slot: Force JACKPOT").first, pairExp);
    EXPECT_GT(spin("Slot: Force ENERGY Jackpot").second, 0);
}

TEST_F(ConsoleTest, AuthoringCommands)
{
    LaunchWithTools(R"({"spawners": [{"key": "boss_spawner_1", "unit": "enemy_punk", "position": [30, 0, 0]}]})");
    Combat::RuntimeCombo& combo = *Player().combos.Get("COMBO_STREET_STRIKE_1");
    // A copy, not a reference, so that it still holds the old name if randomizing rewrites the
    // definition.
    const std::string name = combo.def->name;
    Console().Variable("Combo Key").Set(combo.Key());
    Console().Run("Randomize Selected Combo");
    // Two strikes at most where there were three proves that the strikes were replaced, whatever
    // the random outcome.
    EXPECT_LE(combo.StrikeCount(), 2) << "it had three";
    EXPECT_EQ(combo.def->name, name);
    Console().Run("Randomize All Combos");
    // The randomized combo must still be playable, so it is started and then left to run for a
    // second.
    Player().comboExecutor->StartCombo(&combo);
    EXPECT_TRUE(Player().comboExecutor->IsActive());
    RunFor(1);

    const std::size_t enemies = Enemies().size();
    Console().Run("Spawn 1-10 At Nearest Spawner");
    Step();
    // The number spawned varies, so only an increase can be expected.
    EXPECT_GT(Enemies().size(), enemies);
    Console().Run("Export Position Log");
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "Vardello/Logs/player_pos_logs.csv"));

    // All three grids use the same item name, so each has to be closed before the next opens; a
    // leftover grid would make the next check pass wrongly.
    for (const std::string grid : {"Vertical grid", "Horizontal grid", "Two-way grid"}) {
        Console().Run("Build Test: " + grid);
        Step(2);
        EXPECT_TRUE(ui.IsVisible("GridTestItem")) << grid;
        ui.Tap(grid + "/Close");
        EXPECT_FALSE(ui.IsVisible("GridTestItem")) << grid;
    }
}

TEST_F(ConsoleTest, TheDebugButtonSwitchLastsAndTellsOfEveryWrite)
{
    using namespace DebugButtonVisibility;
    int changes = 0;
    OnCheatButtonsChanged().Subscribe(scope, [&] { ++changes; });
    EXPECT_FALSE(CheatButtonsEnabled());
    SetCheatButtonsEnabled(true);
    // The same value is written twice on purpose: listeners are told of each write, not only of
    // changes, so the counter must reach 2.
    SetCheatButtonsEnabled(true);
    EXPECT_EQ(changes, 2);
    // Restarting the game shows that the switch is stored outside the running session.
    Restart();
    EXPECT_TRUE(CheatButtonsEnabled());
}

} // namespace
} // namespace Vardello::Cheats
