/*
 * Turns the balance assets into the structures that the simulator and the calculator work on, and
 * hooks both tools into the program. Simulator settings go through a table that pairs names with
 * fields, apart from the mode and the tempo variants, which the reader handles itself. Locations
 * are read one by one and numbered in file order. AddBalanceSimulator gives one config to both of
 * its components, while AddBalanceCalculator takes the locations and only the tempo of the config.
 */
#include "content/balance/BalanceTools.h"

#include "combat/units/SpawnerNames.h"
#include "content/world/Entries.h"
#include "devtools/balance/BalanceCommands.h"
#include "devtools/balance/BalanceSimAutoplayer.h"
#include "devtools/balance/BalanceSimRunner.h"
#include "foundation/services/EnumNames.h"

#include <variant>

namespace Vardello::Content {

using namespace BalanceEditor;
using namespace BalanceSimulator;

namespace {

/// A field of the configuration that is read as it stands.
struct PlainSetting {
    // Must match the member name in the asset, since the table is searched by it and the value is
    // read with it.
    std::string_view name;
    // The pointer's type picks the alternative, and so the type that the value is read as; a field
    // of another type than these four does not compile.
    std::variant<bool BalanceSimConfig::*, int BalanceSimConfig::*, float BalanceSimConfig::*,
                 Color BalanceSimConfig::*>
        field;
};

// A plain setting that BalanceSimConfig gains needs a row here, or the reader rejects its name as
// unknown. The mode and the tempo variants have no row, because they need more than a plain read.
constexpr PlainSetting PlainSettings[] = {
    {"activeTempoVariantIndex", &BalanceSimConfig::activeTempoVariantIndex},
    {"simSpeed", &BalanceSimConfig::simSpeed},
    {"warmupSeconds", &BalanceSimConfig::warmupSeconds},
    {"simulationDurationSeconds", &BalanceSimConfig::simulationDurationSeconds},
    {"randomSeed", &BalanceSimConfig::randomSeed},
    {"enableFastForward", &BalanceSimConfig::enableFastForward},
    {"fastForwardMaxStepSeconds", &BalanceSimConfig::fastForwardMaxStepSeconds},
    {"useSceneSpawners", &BalanceSimConfig::useSceneSpawners},
    {"useSceneTrainingStations", &BalanceSimConfig::useSceneTrainingStations},
    {"playerHpMax", &BalanceSimConfig::playerHpMax},
    {"playerAttackRating", &BalanceSimConfig::playerAttackRating},
    {"playerEvasionRating", &BalanceSimConfig::playerEvasionRating},
    {"playerAttackCooldown", &BalanceSimConfig::playerAttackCooldown},
    {"playerBaseDamage", &BalanceSimConfig::playerBaseDamage},
    {"playerMoveSpeed", &BalanceSimConfig::playerMoveSpeed},
    {"playerAggroRadius", &BalanceSimConfig::playerAggroRadius},
    {"playerAttackRadius", &BalanceSimConfig::playerAttackRadius},
    {"potionUseHpPercent", &BalanceSimConfig::potionUseHpPercent},
    {"resolveAttacksSimultaneously", &BalanceSimConfig::resolveAttacksSimultaneously},
    {"maxEnemiesAttackingPerTick", &BalanceSimConfig::maxEnemiesAttackingPerTick},
    {"energyMax", &BalanceSimConfig::energyMax},
    {"enableTraining", &BalanceSimConfig::enableTraining},
    {"minEnergyToStartTraining", &BalanceSimConfig::minEnergyToStartTraining},
    {"slotTrainerSpinsPerSession", &BalanceSimConfig::slotTrainerSpinsPerSession},
    {"chanceToTrainWhenPossible", &BalanceSimConfig::chanceToTrainWhenPossible},
    {"minSecondsBetweenTrainingSessions", &BalanceSimConfig::minSecondsBetweenTrainingSessions},
    {"trainingExerciseDurationSeconds", &BalanceSimConfig::trainingExerciseDurationSeconds},
    {"enableTrainingAI", &BalanceSimConfig::enableTrainingAI},
    {"avoidTrainingIfHpBelowPercent", &BalanceSimConfig::avoidTrainingIfHpBelowPercent},
    {"trainIfEnergyAbove", &BalanceSimConfig::trainIfEnergyAbove},
    {"goalMedianFightSeconds", &BalanceSimConfig::goalMedianFightSeconds},
    {"consecutiveDeathsToTriggerSurvivalTraining", &BalanceSimConfig::consecutiveDeathsToTriggerSurvivalTraining},
    {"enableStatProgressionFromTraining", &BalanceSimConfig::enableStatProgressionFromTraining},
    {"progressionAffectsHpMax", &BalanceSimConfig::progressionAffectsHpMax},
    {"progressionAffectsRatings", &BalanceSimConfig::progressionAffectsRatings},
    {"progressionAffectsDamage", &BalanceSimConfig::progressionAffectsDamage},
    {"enableEnergyAntiSpiral", &BalanceSimConfig::enableEnergyAntiSpiral},
    {"energyAntiSpiralUseDropStreamModel", &BalanceSimConfig::energyAntiSpiralUseDropStreamModel},
    {"energyStreamTargetDrop", &BalanceSimConfig::energyStreamTargetDrop},
    {"energyStreamTargetDps", &BalanceSimConfig::energyStreamTargetDps},
    {"energyStreamWindowSeconds", &BalanceSimConfig::energyStreamWindowSeconds},
    {"engageDistance", &BalanceSimConfig::engageDistance},
    {"stopDistance", &BalanceSimConfig::stopDistance},
    {"treatSpawnerClearedAfterFirstEmpty", &BalanceSimConfig::treatSpawnerClearedAfterFirstEmpty},
    {"lootPickupRadius", &BalanceSimConfig::lootPickupRadius},
    {"lootPickupDelaySeconds", &BalanceSimConfig::lootPickupDelaySeconds},
    {"reviveDelaySeconds", &BalanceSimConfig::reviveDelaySeconds},
    {"showOverlay", &BalanceSimConfig::showOverlay},
    {"overlayWidth", &BalanceSimConfig::overlayWidth},
    {"overlayHeight", &BalanceSimConfig::overlayHeight},
    {"overlayPlayerDotSizePx", &BalanceSimConfig::overlayPlayerDotSizePx},
    {"overlayEnemyDotSizePx", &BalanceSimConfig::overlayEnemyDotSizePx},
    {"overlayPlayerDotColor", &BalanceSimConfig::overlayPlayerDotColor},
    {"overlayEnemyDotColor", &BalanceSimConfig::overlayEnemyDotColor},
    {"showWorldGhostCubes", &BalanceSimConfig::showWorldGhostCubes},
    {"ghostCubeSize", &BalanceSimConfig::ghostCubeSize},
    {"ghostPlayerCubeSize", &BalanceSimConfig::ghostPlayerCubeSize},
    {"ghostEnemyCubeSize", &BalanceSimConfig::ghostEnemyCubeSize},
    {"ghostPlayerCubeColor", &BalanceSimConfig::ghostPlayerCubeColor},
    {"ghostEnemyCubeColor", &BalanceSimConfig::ghostEnemyCubeColor},
    {"ghostCubeY", &BalanceSimConfig::ghostCubeY},
};

// The name is required, while a multiplier that is left out becomes 1 and changes nothing: an
// entry with only a name and "gold": 1.5 raises gold by half and leaves enemies, energy, shards
// and training as they are.
TempoVariant ReadTempo(const AssetNode& entry)
{
    entry.AllowOnly(
        {"name", "enemyHp", "enemyDamage", "spawnCooldown", "gold", "energy", "shardChance", "trainingExp"});
    return {.name = entry.Get<std::string>("name"),
            .enemyHpMultiplier = entry.Get("enemyHp", 1.f),
            .enemyDamageMultiplier = entry.Get("enemyDamage", 1.f),
            .spawnCooldownMultiplier = entry.Get("spawnCooldown", 1.f),
            .goldRewardMultiplier = entry.Get("gold", 1.f),
            .energyRewardMultiplier = entry.Get("energy", 1.f),
            .shardDropChanceMultiplier = entry.Get("shardChance", 1.f),
            .trainingExpMultiplier = entry.Get("trainingExp", 1.f)};
}

// Required and optional spawners end up in one list, the required ones first, told apart by the
// flag beside the key.
LocationDefinition ReadLocation(const AssetNode& entry, int order)
{
    entry.AllowOnly({"key", "name", "spawners", "optionalSpawners", "boss", "targetSeconds", "travelSeconds",
                     "questGold", "questEnergy", "questShards"});
    LocationDefinition location{.locationKey = entry.Get<std::string>("key"),
                                .displayName = entry.Get<std::string>("name"),
                                .orderIndex = order,
                                .bossSpawnerKey = ReadOptionalKey<SpawnerNames>(entry, "boss")};
    for (const AssetNode& key : entry["spawners"].Items())
        location.spawners.push_back({ReadKey<SpawnerNames>(key), true});
    for (const AssetNode& key : entry.Items("optionalSpawners"))
        location.spawners.push_back({ReadKey<SpawnerNames>(key), false});
    entry.Read("targetSeconds", location.targetClearTimeSeconds);
    entry.Read("travelSeconds", location.travelOverheadSeconds);
    entry.Read("questGold", location.questGoldReward);
    entry.Read("questEnergy", location.questEnergyReward);
    // Member names become combo keys and their values amounts, so {"a": 2, "b": 5} adds two
    // rewards.
    if (const auto shards = entry.Find("questShards"))
        for (const AssetNode& reward : shards->Members())
            location.questComboShards.push_back({reward.Key(), reward.As<int>()});
    return location;
}

// Reads the settings anew for each caller, so simulator and calculator work from separate copies.
BalanceSimConfig LoadBalanceSimConfig()
{
    return ReadBalanceSimConfig(Assets::Load("balance/simulator.json"));
}

} // namespace

// Walks the members that the file has rather than the fields that the config has. That is how a
// misspelt name is caught, and why an absent one keeps its default; an empty object yields a plain
// BalanceSimConfig.
BalanceSimConfig ReadBalanceSimConfig(const AssetNode& settings)
{
    BalanceSimConfig config;
    for (const AssetNode& setting : settings.Members()) {
        const PlainSetting* plain = std::ranges::find(PlainSettings, setting.Key(), &PlainSetting::name);
        // The lambda is compiled once for each pointer type in the variant, so Read gets a
        // reference to a bool, int, float or Color field as the table says.
        if (plain != std::end(PlainSettings))
            std::visit([&](auto field) { settings.Read(plain->name, config.*field); }, plain->field);
        else if (setting.Key() == "mode")
            config.mode = EnumNames<BalanceSimConfig::SimulationMode>::Read(setting);
        else if (setting.Key() == "tempoVariants")
            std::ranges::transform(setting.Items(), std::back_inserter(config.tempoVariants), ReadTempo);
        else
            setting.Fail("is not a setting of the simulator");
    }
    return config;
}

std::vector<LocationDefinition> ReadBalanceLocations(const AssetNode& file)
{
    std::vector<LocationDefinition> locations;
    // The size before the push gives the order, so it counts from 1: the first entry finds an
    // empty list and gets 0 + 1.
    for (const AssetNode& entry : file["locations"].Items())
        locations.push_back(ReadLocation(entry, static_cast<int>(locations.size()) + 1));
    return locations;
}

void AddBalanceSimulator(SceneObject& root)
{
    // Loaded before the child is added, so a mistake in the settings throws while the scene is
    // still untouched. Runner and autoplayer share this one constant object and therefore cannot
    // drift apart.
    const auto config = std::make_shared<const BalanceSimConfig>(LoadBalanceSimConfig());
    SceneObject& simulator = root.AddChild("BalanceSimulator");
    simulator.Add<BalanceSimRunner>().config = config;
    simulator.Add<BalanceSimAutoplayer>().SetConfig(config);
}

void AddBalanceCalculator(DevConsole& console)
{
    // Both files are read now, at registration, and not when the action runs. The config is a
    // temporary that dies with this statement, so whatever is needed later from its tempo has to
    // be copied by the callee.
    RegisterBalanceCalculator(console, ReadBalanceLocations(Assets::Load("balance/locations.json")),
                              LoadBalanceSimConfig().Tempo());
}

} // namespace Vardello::Content
