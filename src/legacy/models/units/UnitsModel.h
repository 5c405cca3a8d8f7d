#pragma once

#include "engine/core/Color.h"
#include "legacy/core/GameData.h"
#include "legacy/core/SerializableCollections.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"
#include "legacy/models/simple/ParameterTargets.h"
#include "legacy/models/units/UnitAttackResist.h"

namespace Content::Scripts::Data::Scripts {

/// The key of a buff kind, as the configuration stores it.
struct BuffKey {
    std::string buffKey;
    bool operator==(const BuffKey&) const = default;
    auto operator<=>(const BuffKey&) const = default;
};

/// The buffs that a unit's melee hits give their target, each with the stat it works on.
class TargetBuffsOnAttack final : public ::PairListDictionary<BuffKey, Stats::StatParameters> {};
/// A radius per striker key; the configuration keeps the type, though no entry holds one yet.
class StrikersRadius final : public ::PairListDictionary<std::string, float> {};

struct UnitEntry : DataModels::Entry {
    enum class UnitTypes : std::int32_t { Player = 0, Enemy = 1, Training = 2 };

    float spawnAnimationDuration = 0;
    // Wired by the scene.
    Engine::Template damageNumber;
    Engine::Template prefab;
    std::shared_ptr<Melee::MeleeWeapon> weapon;
    std::shared_ptr<Melee::MeleeReaction> stunReaction;

    UnitTypes unitType = UnitTypes::Enemy;
    bool isCrowdMember = false;
    Units::UnitGroupFlags group = Units::UnitGroupFlags::None;
    std::string minimapItemKey;
    std::string attackNotifyEffect;
    std::string targetEffectOnAttack;
    bool canFallback = false;
    TargetBuffsOnAttack targetBuffsOnMeleeAttack;
    std::vector<std::string> comboKeys;
};

class UnitsModelConfig final : public Config<UnitEntry> {};

} // namespace Content::Scripts::Data::Scripts

namespace Content::Scripts::DataModels {

using Data::Scripts::UnitEntry;
using Units::UnitGroupFlags;

/// A kind of legacy unit: what every unit of the kind shares, its stats seeded from the balance tables, and its
/// floating numbers.
class UnitModel final : public ChildModel<UnitEntry, UnitData> {
public:
    using UnitTypes = UnitEntry::UnitTypes;

    UnitModel(Engine::Lifetime lifetime, std::shared_ptr<const UnitEntry> entry, std::shared_ptr<UnitData> data);

    Stats::StatContainer<Stats::StatParameters>& Stats() { return stats; }
    /// Seconds for every kind.
    float InputBufferWindow() const { return 0.1f; }
    const Engine::Template& DamageNumber() const { return Entry().damageNumber; }
    const Engine::Template& Prefab() const { return Entry().prefab; }
    const std::shared_ptr<Melee::MeleeWeapon>& WeaponTemplate() const { return Entry().weapon; }
    const std::shared_ptr<Melee::MeleeReaction>& StunReaction() const { return Entry().stunReaction; }
    UnitTypes UnitType() const { return Entry().unitType; }
    UnitGroupFlags GroupFlags() const { return Entry().group; }
    bool IsCrowdMember() const { return Entry().isCrowdMember; }
    const std::string& AttackNotifyKey() const { return Entry().attackNotifyEffect; }
    const std::string& TargetEffectOnAttack() const { return Entry().targetEffectOnAttack; }
    bool CanFallback() const { return Entry().canFallback; }
    const std::string& MinimapItemKey() const { return Entry().minimapItemKey; }
    const Data::Scripts::TargetBuffsOnAttack& TargetBuffsOnMeleeAttack() const
    {
        return Entry().targetBuffsOnMeleeAttack;
    }
    const std::vector<std::string>& ComboKeys() const { return Entry().comboKeys; }
    /// Every bit of the flags is in the kind's group; never for None.
    bool IsInGroup(UnitGroupFlags flags) const;
    /// Counts while the lifetime lasts, and while the enabled cell, if any, holds true.
    void RegisterStat(const Engine::Lifetime& lifetime, Stats::StatParameters parameter,
                      Stats::StatModifierValuePtr value, const Stats::StatInfo& info,
                      Stats::EnabledCell enabled = nullptr);
    /// A number over a hit; a critical one carries the crit sign and is larger. Nothing without a template.
    void SpawnDamageNumber(double damage, bool isCritical, Engine::Vec3 position) const;
    /// Nothing without a template.
    void SpawnText(std::string_view text, Engine::Color color, Engine::Vec3 position) const;

    void OnInitialize() override;

    /// How many active quest steps mark this kind as a target.
    std::int32_t QuestTargetCounter = 0;
    /// The kind's resists, read live; made when the kind initialises.
    std::shared_ptr<Units::UnitAttackResist> AttackResist;

private:
    Stats::StatContainer<Stats::StatParameters> stats;
};

class UnitsModel final : public AutoConfiguredParentModel<UnitModel, UnitEntry, UnitData, UnitsModel> {
public:
    using Predicate = std::function<bool(const UnitModel&)>;

    UnitsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<UnitEntry>> config, GameData& data);

    /// Throws the missing-child error without a "player" kind.
    UnitModel& Player() const { return Get("player"); }
    Engine::Vec3 PlayerPosition() const { return gameData.Units->PlayerPosition->Value(); }
    void SetPlayerPosition(Engine::Vec3 position) { gameData.Units->PlayerPosition->SetValue(position); }
    /// On every unit kind, present and future, while the lifetime lasts.
    void ApplyParameters(const Engine::Lifetime& lifetime, const Balance::AppliedParameters& parameters,
                         const Stats::StatInfo& info, Predicate predicate = {});
    /// The same for the kind of the key; nothing for an empty key.
    void ApplyParametersByKey(const Engine::Lifetime& lifetime, const std::string& unitKey,
                              const Balance::AppliedParameters& parameters, const Stats::StatInfo& info,
                              Predicate predicate = {});

private:
    GameData& gameData;
};

} // namespace Content::Scripts::DataModels
