#include "content/legacy/ConsoleCheatRegistries.h"
#include "devtools/console/DevConsole.h"
#include "engine/scene/SceneObject.h"
#include "legacy/core/CheatsHelper.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/core/Initializer.h"
#include "support/EngineTest.h"

namespace Content::Scripts::Helpers {
namespace {

namespace Properties = Utils::CoreConstants::GameProperties;
using DataModels::GamePropertiesModel;

class CheatsHelperTest : public Testing::EngineTest {
protected:
    CheatsHelperTest() { Cheats::UseDeveloperConsole(); }

    DataModels::Initializer& StartRoot(Vardello::DevConsole* console)
    {
        auto& object = Engine::SceneObject::CreateInactive("Legacy Root");
        auto& root = object.Add<DataModels::Initializer>();
        root.developerConsole = console;
        object.SetActive(true);
        return root;
    }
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
    EXPECT_EQ(names, (std::vector<std::string>{"time_hours_offset", "time_days_offset", "draw_unit_debug_states",
                                               "Show Unit Visibility Gizmo", "Show Strikers Debug View On Attack",
                                               "Toggle Auto Use Combos", "Speed Hack"}));

    auto& properties = Utils::Service<GamePropertiesModel>::Require();
    console.Variable("time_days_offset").Set(2.f);
    EXPECT_EQ(properties.Get(Properties::Floats::DaysOffset), 2.f);
    console.Variable("Speed Hack").Set(true);
    EXPECT_TRUE(properties.Get(Properties::Booleans::SpeedHack)) << "the switch also stores its property";
    properties.Data().SetBool(Properties::Booleans::AutoPlay, true);
    EXPECT_TRUE(console.Variable("Toggle Auto Use Combos").Get<bool>()) << "the console shows the stored value";

    root.Object().DestroyNow();
    Step();
    EXPECT_TRUE(console.Entries().empty()) << "the entries end with the older root";
}

TEST_F(CheatsHelperTest, WithoutAnEnabledConsoleNothingIsRegisteredAndNothingFails)
{
    auto& hidden = Engine::SceneObject::CreateInactive("Console").Add<Vardello::DevConsole>();
    StartRoot(&hidden);
    EXPECT_TRUE(hidden.Entries().empty());
    EXPECT_NE(Utils::Service<CheatsHelper>::Get(), nullptr);
    StartRoot(nullptr);
    EXPECT_NO_THROW(CheatsHelper::SetSpeedHack(true));
}

} // namespace
} // namespace Content::Scripts::Helpers
