#pragma once

#include "engine/core/Assets.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/units/UnitsModel.h"

#include <memory>
#include <string_view>

namespace Content::Scripts::Data::Scripts {

/// Reads the configuration assets of the older models from JSON. Each file holds {"entries": [...]}, every entry an
/// object with its "key" and the fields of its kind; a misspelt field or a wrong value throws Engine::AssetError
/// naming the file and the place. Scene references (a location's component) are wired by the scene afterwards.
namespace ModelConfigLoader {

/// Every configuration of the folder below the assets folder that has its file: "currencies.json",
/// "constructions.json", "drops.json", "locations.json", "maps.json", "map_items.json", "timed_effects.json",
/// "buffs.json", "quest_steps.json", "quests.json", "npcs.json",
/// "units.json", "items.json", "item_slots.json", "trainings.json", "upgrades.json", "skill_hits.json",
/// "combos.json" and "combo_slots.json".
/// A quest step's "step" is {"kind": "Dialog", "npcKey": ...}, {"kind": "CollectItem", "itemKeyToCollect": ...} or
/// {"kind": "KillEnemy", "unitKey": ...}; without one the step only grants its drop.
std::vector<std::shared_ptr<const ConfigAsset>> LoadFolder(std::string_view folder);

/// The game's own configuration of assets/legacy, loaded at the first call.
const std::vector<std::shared_ptr<const ConfigAsset>>& Defaults();

/// The first configuration of the list that is a T, else the game's own; null when neither has one.
template <class T>
std::shared_ptr<const T> Find(const std::vector<std::shared_ptr<const ConfigAsset>>& configs)
{
    for (const auto* list : {&configs, &Defaults()})
        for (const auto& config : *list)
            if (auto match = std::dynamic_pointer_cast<const T>(config))
                return match;
    return nullptr;
}

CurrenciesModelConfig ReadCurrencies(const Engine::AssetNode& document);
ConstructionsModelConfig ReadConstructions(const Engine::AssetNode& document);
DropsModelConfig ReadDrops(const Engine::AssetNode& document);
LocationsModelConfig ReadLocations(const Engine::AssetNode& document);
MapsModelConfig ReadMaps(const Engine::AssetNode& document);
MapItemsModelConfig ReadMapItems(const Engine::AssetNode& document);
TimedEffectsModelConfig ReadTimedEffects(const Engine::AssetNode& document);
BuffsModelConfig ReadBuffs(const Engine::AssetNode& document);
QuestStepsModelConfig ReadQuestSteps(const Engine::AssetNode& document);
QuestsModelConfig ReadQuests(const Engine::AssetNode& document);
NpcsModelConfig ReadNpcs(const Engine::AssetNode& document);
/// A unit's "group" is a list of flag names; its "targetBuffsOnMeleeAttack" an object from buff key to stat name.
UnitsModelConfig ReadUnits(const Engine::AssetNode& document);
ItemsModelConfig ReadItems(const Engine::AssetNode& document);
ItemSlotsModelConfig ReadItemSlots(const Engine::AssetNode& document);
/// A training's "animationSet" is {"idleTrigger": ..., "actionTrigger": ...}.
TrainingsModelConfig ReadTrainings(const Engine::AssetNode& document);
UpgradesModelConfig ReadUpgrades(const Engine::AssetNode& document);
/// A skill hit's "limbs" are stat names; its combo items and striker shapes are wired by the scene.
SkillHitsModelConfig ReadSkillHits(const Engine::AssetNode& document);
/// A combo's "targetGroupFlags" is a list of flag names.
CombosModelConfig ReadCombos(const Engine::AssetNode& document);
/// A slot's "slotType" is a melee key's name, "A" to "H".
ComboSlotsModelConfig ReadComboSlots(const Engine::AssetNode& document);

} // namespace ModelConfigLoader

} // namespace Content::Scripts::Data::Scripts
