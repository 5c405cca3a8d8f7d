/*
 * Starts a legacy root from the test configuration and checks its life as a whole: what it
 * creates, when it saves, what it restores and what remains after its end. StartRoot builds the
 * root on an inactive object and activates it, which brings up the models as services; the tests
 * reach them through Service, and EndRoot takes them down again. Saves are judged by the file on
 * disk, from which the fixture reads the data entry and the salt. Several tests end one root and
 * start another within the same run, so stale services would show.
 */
#include "engine/core/Localisation.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/reactive/Reaction.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/ViewContext.h"
#include "foundation/util/FloatingTextHelper.h"
#include "legacy/core/CheatsHelper.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GameControllerModel.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/core/Initializer.h"
#include "legacy/core/Ticker.h"
#include "legacy/core/TimeModel.h"
#include "legacy/core/UserDataStatics.h"
#include "legacy/models/config/ModelConfigLoader.h"
#include "legacy/models/simple/MinimapModels.h"
#include "support/EngineTest.h"
#include "support/MessagePackFiles.h"

namespace Content::Scripts::DataModels {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace Floats = Utils::CoreConstants::GameProperties::Floats;
namespace Booleans = Utils::CoreConstants::GameProperties::Booleans;

/// A scene that holds an older root.
class InitializerTest : public Testing::EngineTest {
protected:
    // The version and the configurations are set before SetActive, which starts the root. The
    // object is remembered for EndRoot.
    Initializer& StartRoot(std::int32_t cacheVersion = 0)
    {
        auto& object = Engine::SceneObject::CreateInactive("Legacy Root");
        auto& root = object.Add<Initializer>();
        root.addressablesCacheVersion = cacheVersion;
        root.configs = Data::Scripts::ModelConfigLoader::LoadFolder("legacy/test");
        object.SetActive(true);
        rootObject = &object;
        return root;
    }
    void EndRoot()
    {
        rootObject->DestroyNow();
        Step();
    }
    // Dereferences the service without a check, so a root has to be running.
    GameData& Data() const { return *Utils::Service<GameData>::Get(); }

    /// The "data" entry of the saved file, as it is stored.
    Bytes SavedData() const { return Testing::StoredMapEntry(mainFile, "data"); }
    // Takes 14 characters from offset 14. An absent file reads as an empty string, on which substr
    // throws std::out_of_range, so call this after a save.
    std::string SavedSalt() const { return Engine::Files::Read(mainFile).value_or("").substr(14, 14); }

    Engine::Ref<Engine::SceneObject> rootObject;
    const std::filesystem::path mainFile = UserDataStatics::UserDataFilePath();
};

TEST_F(InitializerTest, RootLoadsTicksSavesOnPauseResumeAndQuitAndReloadsItsTreeUnchanged)
{
    StartRoot();
    EXPECT_EQ(Data().UserStats->SessionsCount->Value(), 1);
    Data().Properties->SetFloat(Floats::HoursOffset, 1.5f);
    bool created = false;
    Data().QuestSteps->Lookup().GetOrCreate("b7d1", created)->Progress->SetValue(0.25f);
    // The two keys are not in sorted order, so the check at the end can tell insertion order from
    // sorting.
    Data().QuestSteps->Lookup().GetOrCreate("04ae", created)->Progress->SetValue(0.5f);
    Step(3);
    EXPECT_FALSE(std::filesystem::exists(mainFile)) << "nothing is written until a save";

    // Losing focus saves and gaining it saves again. The content may be the same both times, so
    // the differing salt is what proves the second write.
    runtime->SetFocused(false);
    const std::string pausedSalt = SavedSalt();
    ASSERT_FALSE(pausedSalt.empty());
    runtime->SetFocused(true);
    EXPECT_NE(SavedSalt(), pausedSalt) << "resuming writes the file again";

    // Stored by the quit as 5 and counted up to 6 by the next start. The file still equals the one
    // from the quit, so the start writes before the new count could reach it.
    Data().UserStats->SessionsCount->SetValue(5);
    Quit();
    const Bytes atQuit = SavedData();
    Boot();
    StartRoot();
    EXPECT_EQ(SavedData(), atQuit) << "the start saves what it loaded, byte for byte";
    EXPECT_EQ(Data().UserStats->SessionsCount->Value(), 6);
    EXPECT_EQ(Utils::Service<GamePropertiesModel>::Require().Get(Floats::HoursOffset), 1.5f);
    std::vector<std::string> steps;
    for (const auto& [key, step] : Data().QuestSteps->Lookup())
        steps.push_back(key);
    EXPECT_EQ(steps, (std::vector<std::string>{"b7d1", "04ae"}));
}

TEST_F(InitializerTest, ModelsAndHelpersAreMarkedUnderTheRootInCreationOrder)
{
    auto& root = StartRoot();
    std::vector<std::string> markers;
    for (const auto* child : root.Object().Children())
        markers.push_back(child->Name());
    EXPECT_EQ(markers, (std::vector<std::string>{"[Model] GamePropertiesModel", "[Model] TimeModel",
                                                 "[Model] GameControllerModel", "[Model] EnergyModel",
                                                 "[Model] ShieldModel",         "[KeyedModel] CurrencyModel",
                                                 "[KeyedModel] DropModel",      "[KeyedModel] TimedEffectModel",
                                                 "[KeyedModel] TrainingModel",  "[KeyedModel] UnitModel",
                                                 "[KeyedModel] BuffModel",      "[KeyedModel] SkillHitModel",
                                                 "[KeyedModel] ComboModel",     "[KeyedModel] ItemModel",
                                                 "[KeyedModel] UpgradeModel",   "[KeyedModel] ConstructionModel",
                                                 "[KeyedModel] QuestStepModel", "[KeyedModel] NpcModel",
                                                 "[KeyedModel] QuestModel",     "[KeyedModel] MapItemModel",
                                                 "[KeyedModel] MapModel",       "[KeyedModel] LocationModel",
                                                 "[KeyedModel] ComboSlotModel", "[KeyedModel] ItemSlotModel",
                                                 "[Helper] CheatsHelper",       "[Helper] FloatingTextHelper"}));
    // 24 models and 2 helpers make the 26 markers above, and index 1 is the time model in both
    // lists.
    ASSERT_EQ(root.Models().size(), 24u);
    EXPECT_EQ(Utils::Service<TimeModel>::Get(), root.Models()[1].get());
    EXPECT_EQ(Utils::Service<Initializer>::Get(), &root);
}

TEST_F(InitializerTest, EndingTheRootLeavesNothingBehindAndItCanStartAgain)
{
    StartRoot();
    // The shared pointer keeps the model alive past the root, so its lifetime can be checked once
    // the services are gone. It also keeps the address in use, so the next model's pointer is
    // bound to differ if a new one is made.
    const auto time = std::static_pointer_cast<TimeModel>(Utils::Service<Initializer>::Require().Models()[1]);
    EXPECT_NO_THROW(time->CheatOffset());
    EndRoot();
    EXPECT_EQ(Utils::Service<Initializer>::Get(), nullptr);
    EXPECT_EQ(Utils::Service<GamePropertiesModel>::Get(), nullptr);
    EXPECT_EQ(Utils::Service<TimeModel>::Get(), nullptr);
    EXPECT_EQ(Utils::Service<IUserDataService>::Get(), nullptr);
    EXPECT_EQ(Utils::Service<Helpers::CheatsHelper>::Get(), nullptr);
    EXPECT_EQ(Utils::Service<Helpers::FloatingTextHelper>::Get(), nullptr);
    EXPECT_TRUE(time->Lifetime().IsDisposed());

    StartRoot();
    // The old root went by destruction and not by a quit, so its session was not stored and the
    // count starts at 1 again.
    EXPECT_EQ(Data().UserStats->SessionsCount->Value(), 1) << "nothing was saved in between";
    EXPECT_NE(Utils::Service<TimeModel>::Get(), time.get());
}

TEST_F(InitializerTest, AConfigurationThatTheRootLacksIsLoggedAndItsModelHasNoEntries)
{
    auto& object = Engine::SceneObject::CreateInactive("Legacy Root");
    auto& root = object.Add<Initializer>();
    // The cast finds the maps configuration by its type; the others are moved into the root before
    // it starts.
    for (auto& config : Data::Scripts::ModelConfigLoader::LoadFolder("legacy/test"))
        if (!std::dynamic_pointer_cast<const Data::Scripts::MapsModelConfig>(config))
            root.configs.push_back(std::move(config));
    ExpectError("No configuration of");
    object.SetActive(true);
    const auto& maps = Utils::Service<MapsModel>::Require();
    EXPECT_TRUE(maps.GetConfig().Entries().empty()) << "the game's own configuration does not stand in for it";
    EXPECT_TRUE(maps.Values().empty());
}

TEST_F(InitializerTest, TheAssetCacheVersionIsStoredOnceWhenItChanges)
{
    StartRoot(0);
    EXPECT_FALSE(WasLogged("Asset bundle cache version is now")) << "an absent key reads as the version 0";
    EndRoot();
    StartRoot(3);
    EXPECT_EQ(Initializer::AssetBundlesCacheVersion(), 3);
    EXPECT_TRUE(WasLogged("Asset bundle cache version is now 3"));
    EndRoot();
    StartRoot(3);
    // The stored version outlasts the root: the third start finds 3 already there, and the count
    // stays at the 1 line from the second start.
    EXPECT_EQ(CountLogged("Asset bundle cache version is now"), 1)
        << "the next start with the same version does nothing";
}

TEST_F(InitializerTest, TheClockFollowsTheDeveloperOffsetsAndTicksEveryFrame)
{
    Utils::Ticker::CreateTicker();
    // The second call must find the first ticker and add none.
    Utils::Ticker::CreateTicker();
    EXPECT_EQ(Engine::Scenes::FindAll<Utils::Ticker>().size(), 1u);
    StartRoot();
    auto& time = Utils::Service<TimeModel>::Require();
    auto& properties = Utils::Service<GamePropertiesModel>::Require().Data();
    properties.SetFloat(Floats::HoursOffset, 1.5f);
    properties.SetFloat(Floats::DaysOffset, 2);
    // The two clocks are read one after the other, so the shift is compared with a tolerance. It
    // should be 2 * 86400 + 5400 = 178200 seconds.
    const double shift = (time.Now() - GameTime::FromUtc(Engine::Time::UtcNow())).TotalSeconds();
    EXPECT_NEAR(shift, 2 * 86400 + 5400, 1e-3);
    // The hours offset still stands, so -24 + 1.5 leaves the clock 22.5 hours behind.
    properties.SetFloat(Floats::DaysOffset, -1);
    EXPECT_LT(time.Now(), GameTime::FromUtc(Engine::Time::UtcNow()));
    const GameTime now = time.Now();
    EXPECT_FALSE(time.InPast(now));
    EXPECT_FALSE(time.InFuture(now));

    Engine::LifetimeController watching;
    int evaluations = 0;
    // React evaluates once at the start and then once in each of the 3 frames, as the clock moves
    // on: 1 + 3 = 4.
    Engine::React(watching, [&] {
        time.Now();
        ++evaluations;
    });
    Step(3);
    EXPECT_EQ(evaluations, 4);
}

TEST_F(InitializerTest, TheGameControllerSetsTheFrameRateAndTheFirstLocale)
{
    Engine::Time::SetTargetFrameRate(30);
    const auto locales = Engine::Localisation::Locales();
    ASSERT_FALSE(locales.empty());
    // Starts from another locale where there is one, so that the root has to bring back the first.
    if (locales.size() > 1)
        Engine::Localisation::SelectLocale(locales[1]);
    StartRoot();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), GameControllerModel::TARGET_FRAME_RATE);
    EXPECT_EQ(Engine::Localisation::SelectedLocale(), locales.front());
}

TEST_F(InitializerTest, BoundLabelTextsAreLookedUpInTheMainTableOnceTheRootRuns)
{
    namespace Binding = Tallomer::StyleComponents::ViewBinding;
    // Set before the root starts, so a root that did not install its own lookup would still answer
    // with this text.
    Binding::SetLocalizeCallback([](const std::string&) { return std::string("unlocalised"); });
    StartRoot();
    EXPECT_EQ(Binding::Localize("SETTINGS_TITLE"), Vardello::LocalizationUtils::Localize("SETTINGS_TITLE"));
    EXPECT_NE(Binding::Localize("SETTINGS_TITLE"), "unlocalised");
}

TEST_F(InitializerTest, GamePropertiesReadTheirDefaultsUntilSetAndKeepTypesApart)
{
    StartRoot();
    const auto& model = Utils::Service<GamePropertiesModel>::Require();
    auto& data = model.Data();
    const IntGamePropertyName seven("count", 7);
    // Starts at -1 to show that a failed read still writes 0.
    std::int32_t value = -1;
    EXPECT_FALSE(data.TryGetInt(seven, value));
    EXPECT_EQ(value, 0);
    // The default belongs to the name, 7 here, and applies as long as no record exists.
    EXPECT_EQ(model.Get(seven), 7);
    EXPECT_FALSE(model.Get(Booleans::SpeedHack));
    EXPECT_EQ(data.Booleans().Count(), 0u) << "a read creates no record";

    // Adds to 0 and not to the name's default, so the result is 2 and not 9.
    data.IncrementInt(seven, 2);
    EXPECT_EQ(model.Get(seven), 2) << "a new record counts from 0";
    data.SetBool("shared", true);
    // Same key as the flag, yet the two types have separate records.
    data.SetFloat("shared", 0.5f);
    EXPECT_TRUE(model.Get(BoolGamePropertyName("shared")));
    EXPECT_EQ(model.Get(FloatGamePropertyName("shared")), 0.5f);

    Engine::LifetimeController watching;
    int evaluations = 0;
    // The first run reads a property that has no record and must still be told when one appears.
    // The count is 1 at the start, 2 after the record, 3 after its value and 4 after the equal
    // write.
    Engine::React(watching, [&] {
        model.Get(Booleans::AutoPlay);
        ++evaluations;
    });
    data.SetBool(Booleans::AutoPlay, true);
    EXPECT_EQ(evaluations, 3) << "once when the record comes, once when its value is written";
    data.SetBool(Booleans::AutoPlay, true);
    EXPECT_EQ(evaluations, 4) << "an equal write is a write";
}

} // namespace
} // namespace Content::Scripts::DataModels
