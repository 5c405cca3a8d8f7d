#include "content/legacy/LegacyConfigs.h"
#include "devtools/console/DevConsole.h"
#include "engine/character/CharacterTestBase.h"
#include "engine/core/Assets.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/GameData.h"
#include "legacy/core/Initializer.h"
#include "legacy/core/UserDataStatics.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/config/ModelConfigLoader.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/units/Player.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/systems/UnitFlickerSystem.h"
#include "legacy/units/systems/UnitsSpawnSystem.h"
#include "legacy/units/world/Construction.h"
#include "support/MessagePackFiles.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;

using LegacySceneTest = Testing::GameTest;

TEST_F(LegacySceneTest, StartsFromAnEmptyFolderAndComesBackToTheTreeThatItSaved)
{
    Launch("legacy");
    ASSERT_TRUE(Scenes::FindFirst<Scripts::DataModels::Initializer>());
    const auto saveFile = options.dataFolder / "user_data_storage" / "ud_data.dat";
    EXPECT_EQ(Scripts::DataModels::UserDataStatics::UserDataFilePath(), saveFile);
    EXPECT_EQ(Scripts::Utils::Service<Scripts::DataModels::CurrenciesModel>::Require().Get("coin").Amount(), 50);
    for (const char* construction : {"home", "bed", "doctor", "gym"})
        EXPECT_TRUE(Scripts::Utils::Service<Scripts::DataModels::ConstructionsModel>::Require().TryGet(construction))
            << construction;
    EXPECT_TRUE(Scripts::Utils::Service<Scripts::Cameras::MainCamera>::Get());
    EXPECT_TRUE(Scripts::Utils::Service<Scripts::Cameras::FocusCamera>::Get());
    const auto ground = NavMesh::Sample({6, 1, 6}, 2);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->y, 0, 0.05f);
    EXPECT_NO_THROW(Service<DevConsole>::Get()->Variable("Speed Hack")) << "the older entries are in the console";

    RunFor(3);
    Quit();
    const auto saved = Testing::StoredMapEntry(saveFile, "data");
    ASSERT_FALSE(saved.empty());

    Relaunch();
    EXPECT_EQ(Testing::StoredMapEntry(saveFile, "data"), saved)
        << "the tree that was loaded is saved again at once, byte for byte";
    EXPECT_EQ(Scripts::Utils::Service<Scripts::DataModels::GameData>::Require().UserStats->SessionsCount->Value(), 2);
    RunFor(1);
}

TEST_F(LegacySceneTest, TheOlderCheatsRunFromTheScenesConsole)
{
    Launch("legacy");
    const DevConsole& console = *Service<DevConsole>::Get();
    auto& coin = Scripts::Utils::Service<Scripts::DataModels::CurrenciesModel>::Require().Get("coin");
    const auto& combos = Scripts::Utils::Service<Scripts::DataModels::CombosModel>::Require();
    const auto& quests = Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require();
    const std::size_t combosBefore = combos.All().size();
    for (const char* button :
         {"Add All Currencies 1000", "Immortality", "Infinity Mana", "Reset Current Player Spawner",
          "Give all player combos", "Give preset combos", "Start All Quests", "Reset Energy", "Give All Items"})
        console.Run(button);
    EXPECT_EQ(coin.Amount(), 1050);
    EXPECT_GT(combos.All().size(), combosBefore);
    EXPECT_TRUE(quests.All().front()->Started());
    console.Run("Complete All Active Quests");
    EXPECT_TRUE(quests.All().front()->IsCompleted());
    console.Run("Clear currencies");
    EXPECT_EQ(coin.Amount(), 0);
    console.Variable("Speed Hack").Set(true);
    RunFor(1);
}

TEST_F(LegacySceneTest, EveryConstructionOfTheYardHasItsModelAndADoorThatCanBeReachedOnFoot)
{
    Launch("legacy");
    std::vector<std::string> keys;
    for (const auto* construction : Scenes::FindAll<Scripts::Constructions::Construction>()) {
        keys.push_back(construction->constructionKey);
        EXPECT_TRUE(construction->Model()) << construction->constructionKey;
        ASSERT_TRUE(construction->trigger) << construction->constructionKey;
        const Vec3 door = construction->trigger->Object().Position();
        const NavPath path = NavMesh::CalculatePath({0, 0, 0}, door);
        EXPECT_EQ(path.status, NavPathStatus::Complete) << construction->constructionKey;
        EXPECT_FALSE(NavMesh::Sample(construction->Position() + Vec3(0, 0, 1), 0.5f))
            << construction->constructionKey << " is walked through";
    }
    EXPECT_THAT(keys, ::testing::UnorderedElementsAre("home", "bed", "doctor", "gym"));
}

TEST_F(LegacySceneTest, EachTrainingStationOfTheYardStagesItsRunByTouchAndGivesTheYardBack)
{
    Launch("legacy");
    auto& energy = Scripts::Utils::Service<Scripts::DataModels::EnergyModel>::Require();
    struct Station {
        std::string constructionKey;
        std::string trainingKey;
        std::string screen;
        std::string leave;
    };
    for (const Station& each :
         {Station{"gym", "bar", "legacy_yard_gym", "LegacyTrainingWindow/Leave"},
          Station{"business_kitchen", "business_kitchen", "legacy_yard_kitchen", "LegacyBusinessWindow/Finish"}}) {
        energy.Gain(energy.Capacity());
        TrainingBase* station = TrainingBase::Get(each.constructionKey);
        ASSERT_TRUE(station) << each.constructionKey;
        station->OnInteract();
        RunFor(0.5f);
        ui.Tap("LegacyTrainingsPopup/Start");
        auto& training = Scripts::Utils::Service<Scripts::DataModels::TrainingsModel>::Require().Get(each.trainingKey);
        EXPECT_TRUE(training.IsStarted()) << each.trainingKey;
        EXPECT_TRUE(station->virtualCamera->IsActiveSelf());
        for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
            Screen::SetSize(size);
            RunFor(1.5f);
            Screenshot(each.screen + (size.x == 540 ? "_540" : "_1080"));
        }
        ui.Tap(each.leave);
        RunFor(0.5f);
        EXPECT_FALSE(training.IsStarted() || station->virtualCamera->IsActiveSelf()) << each.trainingKey;
    }
}

TEST_F(LegacySceneTest, TheUnitSystemsStartBeforeThePlayerSoThatHisHitsFlash)
{
    Launch("legacy");
    EXPECT_TRUE(Scripts::Utils::Service<Scripts::Systems::UnitsSpawnSystem>::Get());
    EXPECT_TRUE(Scripts::Utils::Service<Scripts::Crowd::CrowdSystem>::Get());
    auto* flicker = Scenes::FindFirst<Scripts::Systems::UnitFlickerSystem>();
    ASSERT_TRUE(flicker);

    // The player comes after the systems, as every unit of the scene does, and registers on his first frame.
    Character& character = Testing::MakeInactiveCharacter({0, 0, 2.5f}, "Player");
    character.SetPlayer(true);
    auto& player = character.Object().Add<Scripts::Units::Player>();
    player.character = &character;
    player.renderers.emplace_back(&character.Object().AddChild("Body").Add<MeshRenderer>());
    character.Object().SetActive(true);
    RunFor(0.1f);
    player.ApplyDamage(1, 0, Scripts::Units::Unit::AttackTypes::Unknown, nullptr, {}, true);
    EXPECT_TRUE(flicker->ActiveFlicker(player));
}

/// Swaps the configuration of one type for another read from inline JSON, or only drops it.
template <class TConfig>
std::function<void(LegacyConfigs&)> Replace(TConfig (*read)(const AssetNode&), std::string json)
{
    return [read, json](LegacyConfigs& configs) {
        std::erase_if(configs, [](const auto& config) { return dynamic_cast<const TConfig*>(config.get()); });
        if (!json.empty())
            configs.push_back(std::make_shared<const TConfig>(read(AssetNode(Json::Parse(json), "test"))));
    };
}

TEST(LegacyConfigsTest, EveryMistakeNamesItsFileAndKey)
{
    namespace Loader = Scripts::Data::Scripts::ModelConfigLoader;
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
                 R"({"entries": [{"key": "quest_step_kill_punk"}, {"key": "quest_step_return_phone",
                                             "step": {"kind": "Dialog", "npcKey": "nobody"}}]})"),
         R"(legacy/quest_steps.json: "quest_step_return_phone" npcKey "nobody" is not in legacy/npcs.json)"},
        {Replace(Loader::ReadDrops, ""), "legacy/drops.json: the file is missing"},
        {Replace(Loader::ReadUnits,
                 R"({"entries": [{"key": "player", "targetBuffsOnMeleeAttack": {"slow": "Strength"}}]})"),
         R"(legacy/units.json: "player" targetBuffsOnMeleeAttack "slow" is not in legacy/buffs.json)"},
        {Replace(Loader::ReadComboSlots, R"({"entries": [{"key": "combo_slot_a", "slotType": "A"}]})"),
         R"(legacy/combo_slots.json: "combo_slot_b" is missing)"},
        {Replace(Loader::ReadCombos, R"({"entries": [{"key": "combo_armL", "skillHitKeys": ["hit_nothing"]}]})"),
         R"(legacy/combos.json: "combo_armL" skillHitKeys "hit_nothing" is not in legacy/skill_hits.json)"},
        {Replace(Loader::ReadCombos, R"({"entries": [{"key": "combo_armL"}]})"),
         R"(legacy/units.json: "player" comboKeys "combo_hand_charge_splash" is not in legacy/combos.json)"},
        {Replace(Loader::ReadItems, R"({"entries": [{"key": "item_cape"}]})"),
         R"(legacy/items.json: "item_cape" is worn, but no slot of legacy/item_slots.json takes it)"},
    };
    ASSERT_NO_THROW(LoadLegacyConfigs());
    for (const auto& mistake : cases) {
        LegacyConfigs configs = LoadLegacyConfigs();
        mistake.edit(configs);
        try {
            CheckLegacyConfigs(configs, "legacy");
            ADD_FAILURE() << "no error for: " << mistake.message;
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(mistake.message));
        }
    }
}

} // namespace
} // namespace Vardello::Content
