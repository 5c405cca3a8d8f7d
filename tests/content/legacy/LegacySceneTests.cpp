#include "content/legacy/LegacyConfigs.h"
#include "devtools/console/DevConsole.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterTestBase.h"
#include "engine/core/Assets.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scripting/Trigger.h"
#include "engine/ui/Icons.h"
#include "foundation/services/LegacyService.h"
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
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/PlayerHouse.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/systems/UnitFlickerSystem.h"
#include "legacy/units/systems/UnitsSpawnSystem.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Location.h"
#include "legacy/units/world/Npc.h"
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

TEST_F(LegacySceneTest, EveryNpcStandsOnTheMapWithItsModelAndTheHomeBringsThePlayerBack)
{
    Launch("legacy");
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
        const Vec2 ground(npc->Position().x, npc->Position().z);
        EXPECT_TRUE(location->size.Contains(ground)) << npc->npcKey << " is off the map";
        const NavPath path = NavMesh::CalculatePath({0, 0, 2.5f}, npc->Position() + Vec3(0, 0, -1.5f));
        EXPECT_EQ(path.status, NavPathStatus::Complete) << npc->npcKey;
    }
    EXPECT_THAT(keys, ::testing::IsSupersetOf({"step_sister", "npc_coach", "npc_dockhand", "npc_old_master"}));

    // A walker far from home is set down at the home point when the house's trigger runs for him.
    auto& walker = SceneObject::Create("Walker");
    walker.SetPosition({20, 0, -20});
    auto& character = walker.Add<Character>();
    Step();
    const auto* house = Scripts::Utils::Service<Scripts::Utils::PlayerHouse>::Get();
    ASSERT_TRUE(house && house->HomeTeleport());
    house->HomeTeleport()->Run(&walker);
    Step();
    EXPECT_LT(glm::distance(character.Object().Position(), house->Object().Position()), 0.5f);
}

TEST_F(LegacySceneTest, ThePlayerStartsAtHomeAndEveryCampFillsWithEnemiesOnTheGround)
{
    Launch("legacy");
    RunFor(4);
    const auto* player = Scripts::Utils::Service<Scripts::Units::Player>::Get();
    ASSERT_TRUE(player);
    const auto* house = Scripts::Utils::Service<Scripts::Utils::PlayerHouse>::Get();
    EXPECT_LT(glm::distance(player->Position(), house->Object().Position()), 0.5f);
    EXPECT_EQ(player->combos.size(), 4u) << "the four starter combos are on A to D";

    const auto camps = Scenes::FindAll<Scripts::Spawners::Spawner>();
    ASSERT_GE(camps.size(), 3u);
    for (const auto* camp : camps) {
        EXPECT_EQ(camp->AliveEnemiesCount(), camp->CalculateMaxEnemies()) << camp->guid;
        for (const auto& enemy : camp->AliveEnemies()) {
            ASSERT_TRUE(enemy) << camp->guid;
            EXPECT_NEAR(enemy->Position().y, 0, 0.1f) << camp->guid;
            EXPECT_TRUE(camp->IsUnitInsideSpawner(*enemy, false)) << camp->guid;
        }
        const NavPath path = NavMesh::CalculatePath(player->Position(), camp->Object().Position());
        EXPECT_EQ(path.status, NavPathStatus::Complete) << camp->guid;
    }
}

/// Every text that a window composes from a key of the configuration, and every icon that it shows by a bare key.
TEST_F(LegacySceneTest, EveryKeyThatAWindowShowsHasItsTextAndIcon)
{
    // Launched, so that the icons' fonts are let go as the program lets them go.
    Launch("legacy");
    namespace Data = Scripts::Data::Scripts;
    const LegacyConfigs configs = LoadLegacyConfigs();
    const auto entries = [&configs]<class TConfig>(std::type_identity<TConfig>) {
        std::vector<std::string> keys;
        for (const auto& config : configs)
            if (const auto* match = dynamic_cast<const TConfig*>(config.get()))
                for (const auto& entry : match->Entries())
                    keys.push_back(entry.key);
        return keys;
    };
    std::set<std::string> texts{"ITEM_RARITY_Common",    "ITEM_RARITY_Uncommon", "ITEM_RARITY_Rare", "ITEM_RARITY_Epic",
                                "ITEM_RARITY_Legendary", "DEATH_MENU_INFO",      "DEATH_MENU_TIP"};
    for (const char* time : {"D", "D_H", "D_H_M", "H", "H_M", "H_M_S", "M", "M_S", "S"})
        texts.insert(std::string("TIME_") + time);
    std::set<std::string> icons{"coin", "energy", "exp", "CritSign"};
    for (const std::string& npc : entries(std::type_identity<Data::NpcsModelConfig>{})) {
        texts.insert("NPC_NAME_" + npc);
        icons.insert(npc);
    }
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
    for (const std::string& combo : entries(std::type_identity<Data::CombosModelConfig>{}))
        icons.insert(combo);
    for (const std::string& mapItem : entries(std::type_identity<Data::MapItemsModelConfig>{}))
        icons.insert(mapItem);

    for (const std::string& key : texts)
        EXPECT_TRUE(LocalizationUtils::HasLocalization(key)) << "text " << key;
    for (const std::string& key : icons)
        EXPECT_TRUE(Icons::Has(key)) << "icon " << key;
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

    // The scene's player comes after the systems, as every unit of the scene does, and registers on his first frame.
    RunFor(0.1f);
    auto& player = Scripts::Utils::Service<Scripts::Units::Player>::Require();
    player.ApplyDamage(1, 0, Scripts::Units::Unit::AttackTypes::Unknown, nullptr, {}, true);
    EXPECT_TRUE(flicker->ActiveFlicker(player));
}

TEST_F(LegacySceneTest, AnUpgradesLevelUpFloatsItsTextOverThePlayer)
{
    Launch("legacy");
    Scripts::Utils::Service<Scripts::DataModels::UpgradesModel>::Require().All().front()->DoLevelUp(true);
    RunFor(0.1f);
    EXPECT_TRUE(Scenes::FindFirst<FloatingNumber>());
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
                                             "step": {"kind": "Dialog", "npcKey": "nobody"}},
                                 {"key": "quest_step_spar_punk_girl"}, {"key": "quest_step_report_to_coach"},
                                 {"key": "quest_step_clear_docks"}, {"key": "quest_step_tell_dockhand"},
                                 {"key": "quest_step_beat_the_boss"}, {"key": "quest_step_final_word"}]})"),
         R"(legacy/quest_steps.json: "quest_step_return_phone" npcKey "nobody" is not in legacy/npcs.json)"},
        {Replace(Loader::ReadQuestSteps,
                 R"({"entries": [{"key": "quest_step_kill_punk", "step": {"kind": "KillEnemy", "unitKey": "ghost"}},
                                 {"key": "quest_step_return_phone"}, {"key": "quest_step_spar_punk_girl"},
                                 {"key": "quest_step_report_to_coach"}, {"key": "quest_step_clear_docks"},
                                 {"key": "quest_step_tell_dockhand"}, {"key": "quest_step_beat_the_boss"},
                                 {"key": "quest_step_final_word"}]})"),
         R"(legacy/quest_steps.json: "quest_step_kill_punk" unitKey "ghost" is not in legacy/units.json)"},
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
