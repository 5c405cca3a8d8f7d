#pragma once

#include "economy/potions/Potion.h"
#include "economy/potions/PotionNames.h"

namespace Vardello::Potions {

/// Heals a share of the maximum hit points over a few seconds. Using it again replaces the running heal.
class HealthPotion final : public Potion {
public:
    std::string PotionName() const override { return PotionNames::HEALTH; }
    void Tick(float deltaTime) override;

    bool IsHealing() const;
    /// How much of the heal's duration has passed, in [0, 1].
    float HealingProgress() const;

private:
    bool CanUseInternal(const Unit& unit) const override;
    void UseInternal(Unit& unit) override;

    void UpdateHealTarget(Unit& unit) const;

    float healingProgress = 0;
    float healingDuration = 0;
    double healAmountTotal = 0;
    double healedSoFar = 0;
    Ref<Unit> activeUnit;
};

} // namespace Vardello::Potions
