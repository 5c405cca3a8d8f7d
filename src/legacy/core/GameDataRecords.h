#pragma once

#include "engine/core/Math.h"
#include "foundation/services/GameTime.h"
#include "legacy/core/UserDataRepo.h"
#include "legacy/core/UserDataVal.h"

namespace Content::Scripts::DataModels {

/// The value and time types that the records are made of.
using DataVariants::UserDataVal;
using Quillmore::Numerics::GameTime;

/// A record whose presence in its collection is all that it records.
class EmptyRecord : public UserData {
public:
    /// A record of the arguments.
    using UserData::UserData;
};

/// A record keyed by a new GUID when the thing that it records is gained.
class GuidRecord : public UserData {
public:
    /// A record of the arguments, and the GUID that keys it.
    using UserData::UserData;
    const std::string& Guid() const { return *Key(); }
};

/// A combo gained: which, whether and where it is equipped, its id and rarity.
class ComboData final : public GuidRecord {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit ComboData(const UserDataArguments& arguments) : GuidRecord(arguments) {}
    const std::shared_ptr<UserDataVal<Text>> ComboKey = MakeChild<UserDataVal<Text>>("combo_key");
    const std::shared_ptr<UserDataVal<bool>> IsEquipped = MakeChild<UserDataVal<bool>>("is_equipped");
    const std::shared_ptr<UserDataVal<bool>> IsPlayerOwner = MakeChild<UserDataVal<bool>>("is_player_owner");
    const std::shared_ptr<UserDataVal<std::int32_t>> ComboId = MakeChild<UserDataVal<std::int32_t>>("combo_id");
    const std::shared_ptr<UserDataVal<Text>> MeleeKey = MakeChild<UserDataVal<Text>>("melee_key");
    const std::shared_ptr<UserDataVal<std::int32_t>> Rarity = MakeChild<UserDataVal<std::int32_t>>("rarity");
};

/// A construction's level.
class ConstructionData final : public UserData {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit ConstructionData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<std::int32_t>> Level = MakeChild<UserDataVal<std::int32_t>>("level");
};

/// How much of a currency the player holds.
class CurrencyData final : public UserData {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit CurrencyData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<double>> Amount = MakeChild<UserDataVal<double>>("amount");
};

/// An item gained: which, whether it is equipped, its level and rarity, and its owner.
class ItemData final : public GuidRecord {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit ItemData(const UserDataArguments& arguments) : GuidRecord(arguments) {}
    const std::shared_ptr<UserDataVal<Text>> ItemKey = MakeChild<UserDataVal<Text>>("item_key");
    const std::shared_ptr<UserDataVal<bool>> IsEquipped = MakeChild<UserDataVal<bool>>("is_equipped");
    const std::shared_ptr<UserDataVal<std::int32_t>> Level = MakeChild<UserDataVal<std::int32_t>>("level");
    const std::shared_ptr<UserDataVal<std::int32_t>> MaxLevel = MakeChild<UserDataVal<std::int32_t>>("max_level");
    const std::shared_ptr<UserDataVal<std::int32_t>> Rarity = MakeChild<UserDataVal<std::int32_t>>("rarity");
    const std::shared_ptr<UserDataVal<Text>> OwnerUnit = MakeChild<UserDataVal<Text>>("owner_unit");
};

/// A quest's progress: its current step (-1 before the first) and whether it started.
class QuestData final : public UserData {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit QuestData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<std::int32_t>> StepIndex = MakeChild<UserDataVal<std::int32_t>>("step_index", -1);
    const std::shared_ptr<UserDataVal<bool>> Started = MakeChild<UserDataVal<bool>>("started");
};

/// A quest step taken: which, how far, and whose.
class QuestStepData final : public GuidRecord {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit QuestStepData(const UserDataArguments& arguments) : GuidRecord(arguments) {}
    const std::shared_ptr<UserDataVal<Text>> QuestStepKey = MakeChild<UserDataVal<Text>>("quest_step_key");
    const std::shared_ptr<UserDataVal<float>> Progress = MakeChild<UserDataVal<float>>("progress");
    const std::shared_ptr<UserDataVal<Text>> Owner = MakeChild<UserDataVal<Text>>("owner");
};

/// A training's progress, now and over all time.
class TrainingData final : public UserData {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit TrainingData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<float>> AllTimeProgress = MakeChild<UserDataVal<float>>("all_time_progress", 1.f);
    const std::shared_ptr<UserDataVal<float>> Progress = MakeChild<UserDataVal<float>>("progress");
};

/// An upgrade's experience and level.
class UpgradeData final : public UserData {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit UpgradeData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<float>> Exp = MakeChild<UserDataVal<float>>("exp");
    const std::shared_ptr<UserDataVal<std::int32_t>> Level = MakeChild<UserDataVal<std::int32_t>>("level");
};

/// The records that only say that their key is present: buffs, combo slots, drops, locations, map items, maps,
/// NPCs, timed effects, item slots and units.
class BuffData final : public EmptyRecord {
    using EmptyRecord::EmptyRecord;
};
class ComboSlotData final : public EmptyRecord {
    using EmptyRecord::EmptyRecord;
};
class DropData final : public EmptyRecord {
    using EmptyRecord::EmptyRecord;
};
class LocationData final : public EmptyRecord {
    using EmptyRecord::EmptyRecord;
};
class MapItemData final : public EmptyRecord {
    using EmptyRecord::EmptyRecord;
};
class MapData final : public EmptyRecord {
    using EmptyRecord::EmptyRecord;
};
class NpcData final : public EmptyRecord {
    using EmptyRecord::EmptyRecord;
};
class TimedEffectData final : public EmptyRecord {
    using EmptyRecord::EmptyRecord;
};
class ItemSlotData final : public EmptyRecord {
    using EmptyRecord::EmptyRecord;
};
class UnitData final : public EmptyRecord {
    using EmptyRecord::EmptyRecord;
};

/// The unit records, with the player's saved position after them.
class UnitRepoData final : public DataVariants::UserDataRepo<UnitData> {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit UnitRepoData(const UserDataArguments& arguments) : UserDataRepo(arguments) {}
    const std::shared_ptr<UserDataVal<Engine::Vec3>> PlayerPosition =
        MakeChild<UserDataVal<Engine::Vec3>>("player_position");
};

/// The energy held and when it was last collected.
class EnergyData final : public UserData {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit EnergyData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<float>> Amount = MakeChild<UserDataVal<float>>("amount");
    const std::shared_ptr<UserDataVal<GameTime>> LastCollectTime =
        MakeChild<UserDataVal<GameTime>>("last_collect_time");
};

namespace UserStats {

/// What the save knows of the player's sessions.
class UserDataUserStatsRepo final : public UserData {
public:
    /// The record within its collection; the fields after it are its saved values, by their stored keys.
    explicit UserDataUserStatsRepo(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<std::int32_t>> SessionsCount =
        MakeChild<UserDataVal<std::int32_t>>("sessions_count");
    /// A tracked read: true exactly while the count of sessions is 1.
    bool IsFirstSession() const { return SessionsCount->Value() == 1; }
};

} // namespace UserStats

} // namespace Content::Scripts::DataModels

namespace Content::Scripts::SkillHits {

/// A skill hit's record, which only says that its key is present.
class SkillHitData final : public DataModels::EmptyRecord {
    using EmptyRecord::EmptyRecord;
};

} // namespace Content::Scripts::SkillHits
