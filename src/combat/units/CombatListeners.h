#pragma once

#include "combat/combos/CombatTechniques.h"
#include "foundation/Prelude.h"

#include <optional>
#include <string>

// What units tell and ask of the layers above them. Each is read from its Service slot, which may be empty.
namespace Vardello {

class EnemyController;

/// Shows floating numbers for the player's fights.
class ICombatTexts {
public:
    /// The resistance is given when the victim resists the technique or is weak to it.
    virtual void SpawnDamageDealt(int amount, bool isCrit, Combat::CombatTechniques technique,
                                  std::optional<float> defenseResistance) = 0;
    virtual void SpawnDamageReceived(int amount) = 0;
    /// An empty icon key shows no icon.
    virtual void SpawnHeal(const std::string& text, std::optional<Color> overrideColor,
                           const std::string& rightIconKey) = 0;

protected:
    ~ICombatTexts() = default;
};

/// Covers the screen between the player's death and revival.
class IDeathScreen {
public:
    virtual void ShowDeathScreen() = 0;
    virtual void HideDeathScreen() = 0;

protected:
    ~IDeathScreen() = default;
};

/// The on-screen combo buttons; the player stands still while one is held.
class IComboButtons {
public:
    virtual bool IsComboButtonPressed() const = 0;

protected:
    ~IComboButtons() = default;
};

/// Hears of every boss that falls.
class IBossKillListener {
public:
    virtual void NotifyBossKilled() = 0;

protected:
    ~IBossKillListener() = default;
};

/// A bot that plays in the player's place.
class IAutoplayBot {
public:
    /// An enemy died or a crate broke.
    virtual void NotifyKill(EnemyController& enemy) = 0;
    /// The share of an enemy's hit that reaches the player now: 1, unless the bot is running and dodging.
    virtual float DodgeDamageFactor() const = 0;

protected:
    ~IAutoplayBot() = default;
};

/// A developer's change to the player's walking speed.
class IMoveSpeedCheat {
public:
    virtual float GetMoveSpeedMultiplier() const = 0;

protected:
    ~IMoveSpeedCheat() = default;
};

} // namespace Vardello
