#pragma once

#include "legacy/core/GameDataRecords.h"
#include "legacy/core/UserDataGamePropertiesData.h"

namespace Content::Scripts::DataModels {

template <class T>
/// A collection of records of one kind.
using Repo = std::shared_ptr<DataVariants::UserDataRepo<T>>;

/// The root value of the older generation's user data: one child per area of the game, written in this order.
class GameData final : public UserData {
public:
    /// The save's root record.
    explicit GameData(const UserDataArguments& arguments) : UserData(arguments) {}

    /// The save's parts and collections, by their stored keys: the developer properties, the sessions, the units and
    /// the player's place, the energy, and a collection of each kind of record.
    const std::shared_ptr<UserDataGamePropertiesData> Properties = MakeChild<UserDataGamePropertiesData>("properties");
    const std::shared_ptr<UserStats::UserDataUserStatsRepo> UserStats =
        MakeChild<UserStats::UserDataUserStatsRepo>("user_stats");
    const std::shared_ptr<UnitRepoData> Units = MakeChild<UnitRepoData>("units");
    const std::shared_ptr<EnergyData> Energy = MakeChild<EnergyData>("energy_data");
    const Repo<BuffData> Buffs = MakeRepo<BuffData>("buffs");
    const Repo<ComboData> Combos = MakeRepo<ComboData>("combos");
    const Repo<ConstructionData> Constructions = MakeRepo<ConstructionData>("constructions");
    const Repo<CurrencyData> Currencies = MakeRepo<CurrencyData>("currencies");
    const Repo<DropData> Drops = MakeRepo<DropData>("drops");
    const Repo<ItemData> Items = MakeRepo<ItemData>("items");
    const Repo<LocationData> Locations = MakeRepo<LocationData>("locations");
    const Repo<MapItemData> MapItems = MakeRepo<MapItemData>("map_items");
    const Repo<MapData> Maps = MakeRepo<MapData>("maps");
    const Repo<NpcData> Npcs = MakeRepo<NpcData>("npcs");
    const Repo<QuestData> Quests = MakeRepo<QuestData>("quests");
    const Repo<QuestStepData> QuestSteps = MakeRepo<QuestStepData>("quest_steps");
    const Repo<SkillHits::SkillHitData> SkillHits = MakeRepo<SkillHits::SkillHitData>("skill_hits");
    const Repo<TimedEffectData> TimedEffects = MakeRepo<TimedEffectData>("timed_effects");
    const Repo<TrainingData> Trainings = MakeRepo<TrainingData>("trainings");
    const Repo<UpgradeData> Upgrades = MakeRepo<UpgradeData>("upgrades");
    const Repo<ComboSlotData> ComboSlots = MakeRepo<ComboSlotData>("combo_slots");
    const Repo<ItemSlotData> ItemSlots = MakeRepo<ItemSlotData>("item_slots");

private:
    template <class T>
    Repo<T> MakeRepo(std::string key)
    {
        return MakeChild<DataVariants::UserDataRepo<T>>(std::move(key));
    }
};

} // namespace Content::Scripts::DataModels
