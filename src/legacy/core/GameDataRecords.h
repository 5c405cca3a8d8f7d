#pragma once

#include "engine/core/Math.h"
#include "foundation/services/GameTime.h"
#include "legacy/core/UserDataRepo.h"
#include "legacy/core/UserDataVal.h"

namespace Content::Scripts::DataModels {

using DataVariants::UserDataVal;
using Quillmore::Numerics::GameTime;

/// A record whose presence in its collection is all that it records.
class EmptyRecord : public UserData {
public:
    using UserData::UserData;
};

/// A record keyed by a new GUID when the thing that it records is gained.
class GuidRecord : public UserData {
public:
    using UserData::UserData;
    const std::string& Guid() const { return *Key(); }
};

class ComboData final : public GuidRecord {
public:
    explicit ComboData(const UserDataArguments& arguments) : GuidRecord(arguments) {}
    const std::shared_ptr<UserDataVal<Text>> ComboKey = MakeChild<UserDataVal<Text>>("combo_key");
    const std::shared_ptr<UserDataVal<bool>> IsEquipped = MakeChild<UserDataVal<bool>>("is_equipped");
    const std::shared_ptr<UserDataVal<bool>> IsPlayerOwner = MakeChild<UserDataVal<bool>>("is_player_owner");
    const std::shared_ptr<UserDataVal<std::int32_t>> ComboId = MakeChild<UserDataVal<std::int32_t>>("combo_id");
    const std::shared_ptr<UserDataVal<Text>> MeleeKey = MakeChild<UserDataVal<Text>>("melee_key");
    const std::shared_ptr<UserDataVal<std::int32_t>> Rarity = MakeChild<UserDataVal<std::int32_t>>("rarity");
};

class ConstructionData final : public UserData {
public:
    explicit ConstructionData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<std::int32_t>> Level = MakeChild<UserDataVal<std::int32_t>>("level");
};

class CurrencyData final : public UserData {
public:
    explicit CurrencyData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<double>> Amount = MakeChild<UserDataVal<double>>("amount");
};

class ItemData final : public GuidRecord {
public:
    explicit ItemData(const UserDataArguments& arguments) : GuidRecord(arguments) {}
    const std::shared_ptr<UserDataVal<Text>> ItemKey = MakeChild<UserDataVal<Text>>("item_key");
    const std::shared_ptr<UserDataVal<bool>> IsEquipped = MakeChild<UserDataVal<bool>>("is_equipped");
    const std::shared_ptr<UserDataVal<std::int32_t>> Level = MakeChild<UserDataVal<std::int32_t>>("level");
    const std::shared_ptr<UserDataVal<std::int32_t>> MaxLevel = MakeChild<UserDataVal<std::int32_t>>("max_level");
    const std::shared_ptr<UserDataVal<std::int32_t>> Rarity = MakeChild<UserDataVal<std::int32_t>>("rarity");
    const std::shared_ptr<UserDataVal<Text>> OwnerUnit = MakeChild<UserDataVal<Text>>("owner_unit");
};

class QuestData final : public UserData {
public:
    explicit QuestData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<std::int32_t>> StepIndex = MakeChild<UserDataVal<std::int32_t>>("step_index", -1);
    const std::shared_ptr<UserDataVal<bool>> Started = MakeChild<UserDataVal<bool>>("started");
};

class QuestStepData final : public GuidRecord {
public:
    explicit QuestStepData(const UserDataArguments& arguments) : GuidRecord(arguments) {}
    const std::shared_ptr<UserDataVal<Text>> QuestStepKey = MakeChild<UserDataVal<Text>>("quest_step_key");
    const std::shared_ptr<UserDataVal<float>> Progress = MakeChild<UserDataVal<float>>("progress");
    const std::shared_ptr<UserDataVal<Text>> Owner = MakeChild<UserDataVal<Text>>("owner");
};

class TrainingData final : public UserData {
public:
    explicit TrainingData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<float>> AllTimeProgress = MakeChild<UserDataVal<float>>("all_time_progress", 1.f);
    const std::shared_ptr<UserDataVal<float>> Progress = MakeChild<UserDataVal<float>>("progress");
};

class UpgradeData final : public UserData {
public:
    explicit UpgradeData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<float>> Exp = MakeChild<UserDataVal<float>>("exp");
    const std::shared_ptr<UserDataVal<std::int32_t>> Level = MakeChild<UserDataVal<std::int32_t>>("level");
};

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
    explicit UnitRepoData(const UserDataArguments& arguments) : UserDataRepo(arguments) {}
    const std::shared_ptr<UserDataVal<Engine::Vec3>> PlayerPosition =
        MakeChild<UserDataVal<Engine::Vec3>>("player_position");
};

class EnergyData final : public UserData {
public:
    explicit EnergyData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<float>> Amount = MakeChild<UserDataVal<float>>("amount");
    const std::shared_ptr<UserDataVal<GameTime>> LastCollectTime =
        MakeChild<UserDataVal<GameTime>>("last_collect_time");
};

namespace UserStats {

class UserDataUserStatsRepo final : public UserData {
public:
    explicit UserDataUserStatsRepo(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<UserDataVal<std::int32_t>> SessionsCount =
        MakeChild<UserDataVal<std::int32_t>>("sessions_count");
    /// A tracked read: true exactly while the count of sessions is 1.
    bool IsFirstSession() const { return SessionsCount->Value() == 1; }
};

} // namespace UserStats

} // namespace Content::Scripts::DataModels

namespace Content::Scripts::SkillHits {

class SkillHitData final : public DataModels::EmptyRecord {
    using EmptyRecord::EmptyRecord;
};

} // namespace Content::Scripts::SkillHits
