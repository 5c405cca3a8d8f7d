/*
 * Runs the cheats against a started legacy root and a real developer console, in both directions:
 * console entries change the models, and model changes show in the console. A test takes a console
 * from EnabledConsole, passes it to StartRoot, and then works through entry names and the services
 * that the root has set up. The console has to be initialised before the root starts, since
 * without that step it gets no entries. The entries last as long as the root that registered them.
 */
#include "content/legacy/ConsoleCheatRegistries.h"
#include "devtools/console/DevConsole.h"
#include "engine/scene/SceneObject.h"
#include "legacy/core/CheatsHelper.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/core/Initializer.h"
#include "legacy/core/UserDataStatics.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/config/ModelConfigLoader.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "support/EngineTest.h"

#include <set>

namespace Content::Scripts::Helpers {
namespace {

namespace Properties = Utils::CoreConstants::GameProperties;
using DataModels::GamePropertiesModel;

class CheatsHelperTest : public Testing::EngineTest {
protected:
    // Comes before a root starts, which is when the cheats get registered.
    CheatsHelperTest() { Cheats::UseDeveloperConsole(); }

    // The object stays inactive until the console and the configurations are set, so the root
    // starts with both in place. A null console is allowed.
    DataModels::Initializer& StartRoot(Vardello::DevConsole* console)
    {
        auto& object = Engine::SceneObject::CreateInactive("Legacy Root");
        auto& root = object.Add<DataModels::Initializer>();
        root.developerConsole = console;
        root.configs = Data::Scripts::ModelConfigLoader::LoadFolder("legacy/test");
        object.SetActive(true);
        return root;
    }
    // Initialises by hand, as the console's object is never activated.
    static Vardello::DevConsole& EnabledConsole()
    {
        auto& console = Engine::SceneObject::CreateInactive("Console").Add<Vardello::DevConsole>();
        console.Initialise();
        return console;
    }
};

TEST_F(CheatsHelperTest, TheConsoleListsTheBoundVariablesInOrderAndWritesReachTheProperties)
{
    auto& console = EnabledConsole();
    auto& root = StartRoot(&console);
    std::vector<std::string> names;
    for (const auto& entry : console.Entries())
        names.push_back(entry.name);
    // The whole list is compared, so a renamed, added or moved entry fails here.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "time_hours_offset", "time_days_offset", "draw_unit_debug_states",
                         "Show Unit Visibility Gizmo", "Show Strikers Debug View On Attack", "Toggle Auto Use Combos",
                         "Speed Hack", "Add All Currencies 1000", "Clear currencies", "Immortality", "Infinity Mana",
                         "Reset Current Player Spawner", "Give all player combos", "Give preset combos",
                         "Complete All Active Quests", "Start All Quests", "Reset Energy", "Give All Items"}));

    auto& properties = Utils::Service<GamePropertiesModel>::Require();
    console.Variable("time_days_offset").Set(2.f);
    EXPECT_EQ(properties.Get(Properties::Floats::DaysOffset), 2.f);
    console.Variable("Speed Hack").Set(true);
    EXPECT_TRUE(properties.Get(Properties::Booleans::SpeedHack)) << "the switch also stores its property";
    // Written to the stored data and not through the console, to see the value travel the other
    // way.
    properties.Data().SetBool(Properties::Booleans::AutoPlay, true);
    EXPECT_TRUE(console.Variable("Toggle Auto Use Combos").Get<bool>()) << "the console shows the stored value";

    // The console outlives the root here, so leftover entries would be seen.
    root.Object().DestroyNow();
    Step();
    EXPECT_TRUE(console.Entries().empty()) << "the entries end with the older root";
}

// The console follows the game without taking its own writes for a developer's edits, tells of a value only when it
// changed, and after an edit shows what the game made of it.
TEST_F(CheatsHelperTest, TheConsoleFollowsTheGameAndShowsWhatTheGameMadeOfAnEdit)
{
    auto& console = EnabledConsole();
    auto& root = StartRoot(&console);
    auto& properties = Utils::Service<GamePropertiesModel>::Require();
    int updates = 0;
    console.OnVariableUpdated.Subscribe(console, [&](Vardello::ConsoleVariable&) { ++updates; });
    // One write in the game gives one notice to the console's listeners.
    properties.Data().SetFloat(Properties::Floats::HoursOffset, 3.f);
    EXPECT_EQ(console.Variable("time_hours_offset").Get<float>(), 3.f);
    EXPECT_EQ(updates, 1);
    console.Variable("time_hours_offset").Set(3.0000001f);
    EXPECT_EQ(updates, 1) << "a float that differs by rounding tells nothing";

    auto& registry = Utils::Service<Cheats::ICheatGamePropertiesRegistry>::Require();
    int edits = 0;
    // The getter reads a stored property, so the console can follow it; the setter counts what the
    // console takes for a developer's edit.
    registry.Register(root.Lifetime(), "Follows Auto Play",
                      std::function<bool()>([&] { return properties.Get(Properties::Booleans::AutoPlay); }),
                      std::function<void(bool)>([&](bool) { ++edits; }));
    properties.Data().SetBool(Properties::Booleans::AutoPlay, true);
    EXPECT_TRUE(console.Variable("Follows Auto Play").Get<bool>());
    EXPECT_EQ(edits, 0) << "the game's own change is no edit";

    // The getter gives 7 whatever is set. After Set(3) the setter has run once, and the console
    // reads the getter again and shows 7, not 3.
    registry.Register(root.Lifetime(), "Stubborn", std::function<std::int32_t()>([] { return 7; }),
                      std::function<void(std::int32_t)>([&](std::int32_t) { ++edits; }));
    Vardello::ConsoleVariable& stubborn = console.Variable("Stubborn");
    EXPECT_EQ(stubborn.DefaultValue(), Vardello::ConsoleVariable::Value(0)) << "made with zero, filled at once";
    EXPECT_EQ(stubborn.Get<std::int32_t>(), 7);
    stubborn.Set(3);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(stubborn.Get<std::int32_t>(), 7) << "the getter ignores the setter, and the console shows the getter";
}

TEST_F(CheatsHelperTest, TheButtonsFillAndEmptyTheWalletAndTheEnergyAndRunEveryQuest)
{
    auto& console = EnabledConsole();
    StartRoot(&console);
    auto& coin = Utils::Service<DataModels::CurrenciesModel>::Require().Coin();
    // Leaves exactly 5 coins whatever the starting amount; the false keeps this from saving, which
    // the assertion on the file below relies on.
    coin.SubtractCurrency(coin.Amount() - 5, false);
    const auto mainFile = DataModels::UserDataStatics::UserDataFilePath();
    ASSERT_FALSE(std::filesystem::exists(mainFile));

    console.Run("Add All Currencies 1000");
    EXPECT_EQ(coin.Amount(), 1005);
    EXPECT_TRUE(std::filesystem::exists(mainFile)) << "each currency is saved at once";
    console.Run("Clear currencies");
    EXPECT_EQ(coin.Amount(), 0);
    // Removed so that a further save would show up as a new file.
    std::filesystem::remove(mainFile);
    console.Run("Clear currencies");
    EXPECT_FALSE(std::filesystem::exists(mainFile)) << "a currency already at 0 is not saved again";

    auto& energy = Utils::Service<DataModels::EnergyModel>::Require();
    // Gives the reset something to take away, even if the energy starts at 0.
    energy.Gain(3);
    ASSERT_GT(energy.Amount(), 0);
    console.Run("Reset Energy");
    EXPECT_EQ(energy.Amount(), 0);

    const auto& quests = Utils::Service<DataModels::QuestsModel>::Require();
    quests.All().front()->StartQuest();
    // The step index is read after this progress and compared again once the button has run.
    quests.All().front()->AddProgress(1);
    const auto firstStep = quests.All().front()->StepIndex();
    console.Run("Start All Quests");
    for (const auto& quest : quests.All())
        EXPECT_TRUE(quest->Started()) << quest->Entry().key;
    EXPECT_EQ(quests.All().front()->StepIndex(), firstStep) << "a started quest is not started again";
    // All quests have been started at this point, so one press must complete them all.
    console.Run("Complete All Active Quests");
    EXPECT_TRUE(quests.ActiveQuests().empty());
    for (const auto& quest : quests.All())
        EXPECT_TRUE(quest->IsCompleted()) << quest->Entry().key;
}

TEST_F(CheatsHelperTest, TheComboButtonsGiveThePresetAndThenEveryKind)
{
    auto& console = EnabledConsole();
    StartRoot(&console);
    const auto& combos = Utils::Service<DataModels::CombosModel>::Require();
    console.Run("Give preset combos");
    EXPECT_EQ(combos.All().size(), 1u);
    console.Run("Give all player combos");
    // The preset stays and one combo for each configured kind is added, 1 + 4 with the test
    // configuration.
    EXPECT_EQ(combos.All().size(), 1u + combos.GetConfig().Entries().size());
    std::vector<std::string> kinds;
    for (const auto& combo : combos.All()) {
        kinds.push_back(combo->ComboKey());
        EXPECT_FALSE(combo->Data().ShouldBeSerialized()) << "a cheat's combo is not saved";
    }
    // combo_long_full comes twice, once as the preset and once as the last configured kind, so
    // kinds may repeat.
    EXPECT_EQ(kinds, (std::vector<std::string>{"combo_long_full", "combo_armL", "combo_armR", "combo_legL",
                                               "combo_long_full"}));
}

TEST_F(CheatsHelperTest, GiveAllItemsAddsANewItemOfEveryKindInConfigurationOrder)
{
    auto& console = EnabledConsole();
    StartRoot(&console);
    const auto& items = Utils::Service<DataModels::ItemsModel>::Require();
    // Items owned at the start are left out of the comparison.
    const std::size_t before = items.All().size();
    console.Run("Give All Items");
    console.Run("Give All Items");
    std::vector<std::string> kinds;
    std::set<std::string> guids;
    for (std::size_t i = before; i < items.All().size(); ++i) {
        kinds.push_back(items.All()[i]->Key());
        // A set drops duplicates, so 6 entries after two presses with 3 kinds prove 6 different
        // guids.
        guids.insert(*items.All()[i]->Data().Key());
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"item_cap", "item_helmet", "item_ring", "item_cap", "item_helmet",
                                               "item_ring"}));
    EXPECT_EQ(guids.size(), 6u) << "each item is a new one under a guid of its own";
}

TEST_F(CheatsHelperTest, WithoutAnEnabledConsoleNothingIsRegisteredAndNothingFails)
{
    // Not initialised, so the cheats skip this console while the helper itself still runs as a
    // service.
    auto& hidden = Engine::SceneObject::CreateInactive("Console").Add<Vardello::DevConsole>();
    StartRoot(&hidden);
    EXPECT_TRUE(hidden.Entries().empty());
    EXPECT_NE(Utils::Service<CheatsHelper>::Get(), nullptr);
    // A second root starts beside the first, this time with no console at all.
    StartRoot(nullptr);
    EXPECT_NO_THROW(CheatsHelper::SetSpeedHack(true));
}

} // namespace
} // namespace Content::Scripts::Helpers
