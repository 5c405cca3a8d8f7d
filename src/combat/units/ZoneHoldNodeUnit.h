#pragma once

#include "combat/units/Unit.h"

namespace Vardello::Quests::Zones {
class QuestStepHoldZone;
enum class NodeVisibilityType;
} // namespace Vardello::Quests::Zones

namespace Vardello::Units {

/// A stationary unit that a hold-zone quest step puts up to be defended. It can be revived after its death.
class ZoneHoldNodeUnit final : public Unit {
public:
    /// Told of its death, when set.
    Ref<Quests::Zones::QuestStepHoldZone> ownerZone;
    Quests::Zones::NodeVisibilityType visibilityType{};
    std::string questKey;

    /// How much of the zone's hit points its death takes.
    float HpWeight() const { return hpWeight; }
    void SetHpWeight(float weight) { hpWeight = weight; }
    bool IsDead() const { return !IsAlive(); }

    /// Counted: each MakeUntargetable needs a MakeTargetable of its own.
    void SetInitialUntargetable() { MakeUntargetable(); }
    void MakeUntargetable();
    void MakeTargetable();
    /// Does nothing for a living node.
    void Revive();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDeath() override;

    float hpWeight = 1;
};

} // namespace Vardello::Units
