#pragma once

#include "engine/core/Color.h"
#include "legacy/units/UnitParameters.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Content::Scripts::DataModels {
class BuffModel;
class BuffsModel;
} // namespace Content::Scripts::DataModels

namespace Content::Scripts::Buffs {

using Units::Parameters::AttackTypes;
using Units::Parameters::UnitParameters;

/// The damage of a buff that hurts: amounts as they were when the buff came.
struct UnitDamagePerSecond {
    /// Game time of the last tick, or of the application before the first.
    float lastDamageTime = 0;
    float damage = 0;
    /// A fraction of the unit's maximum health per second.
    float damageByHealthPercent = 0;
    /// Milliseconds between two ticks.
    float frequency = 0;
    AttackTypes attackType = AttackTypes::Unknown;
};

/// One active buff.
struct Buff {
    std::string buffKey;
    /// Game time; infinity for a buff without end.
    float expirationTime = 0;
    /// None for a buff that deals no damage.
    std::optional<UnitDamagePerSecond> unitDamagePerSecond;
};

/// A unit's active buffs, in the order they came.
struct Buffs {
    std::vector<Buff> list;
};

/// What a unit offers the buffs it carries.
class IBuffTarget {
public:
    virtual bool IsDead() const = 0;
    virtual double Health() const = 0;
    virtual double MaxHealth() const = 0;
    /// The unit's body: where effects play and what they follow.
    virtual Engine::SceneObject& Body() const = 0;
    /// A pure blow of the type, from nobody, that resists lessen.
    virtual void ApplyTickDamage(double damage, AttackTypes attackType) = 0;
    /// A floating text over the unit.
    virtual void SpawnText(std::string_view text, Engine::Color color, Engine::Vec3 position) const = 0;

protected:
    ~IBuffTarget() = default;
};

/// The buffs of one unit: their expiry, their damage ticks and the strength they take, on the game clock.
class UnitBuffs {
public:
    /// The buff kinds from their slot, when there are any.
    explicit UnitBuffs(IBuffTarget& owner);

    Scripts::Buffs::Buffs Buffs;
    /// True while the list is not empty.
    bool HasActiveBuff = false;
    /// The combined parameter changes of the active buffs, which the unit adds at its next recomputation.
    UnitParameters::Additive buffParametersAdditive;
    UnitParameters::Multiplier buffParametersMultiplier;

    /// Takes the buff kinds from their slot and forgets every buff: a unit that starts afresh.
    void Reset();
    /// Applies one buff of the kind: refreshes an unstacked one, stacks up to the kind's limit, plays its effect.
    /// Nothing on a dead unit; an unknown key is logged.
    void AddBuff(const std::string& buffKey);
    /// Removes every buff of the kind; nothing on a dead unit.
    void RemoveBuff(const std::string& buffKey);
    /// Recombines the parameter changes of the active buffs.
    void RecalculateBuffs();
    /// Removes the buff at the position.
    void ProcessRemoveBuff(int buffIndex);
    /// Removes the expired buffs and lets each damaging one tick at most once.
    void ApplyActiveBuffs();
    /// One tick of the buff's damage, when an interval has passed since the last.
    void ApplyDamagePerSeconds(Buff& buff, float time);

private:
    DataModels::BuffModel* Model(const std::string& buffKey) const;
    int CountOf(const std::string& buffKey) const;
    void PlayApplyEffect(const DataModels::BuffModel& model) const;

    IBuffTarget& owner;
    DataModels::BuffsModel* buffsModel = nullptr;
};

} // namespace Content::Scripts::Buffs
