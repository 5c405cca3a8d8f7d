#pragma once

#include "devtools/autoplay/AutoplayTuning.h"
#include "devtools/autoplay/Walker.h"

#include <map>

namespace Vardello {
class Unit;
}

namespace Vardello::Autoplay {

/// Walks the player out of the areas that enemies are about to hit.
class Dodger {
public:
    static constexpr float DodgeCacheCleanupSec = 5;

    Dodger(const AutoplayTuning& tuning, Walker& walker, Journal& journal)
        : tuning(tuning), walker(walker), journal(journal)
    {
    }

    /// Begins or prolongs a dodge from the first strike that threatens the player; false when there is none.
    bool TryGlobalDodge(PlayerController& player);
    bool IsDodging() const { return Time::Now() < dodgeActiveUntil; }
    float GetEvasionDodgeBonus() const;
    /// Forgets its decisions every few seconds, or when there are too many.
    void CleanupDodgeCache();

    float dodgeActiveUntil = 0;

private:
    /// Each strike of each enemy is decided once.
    bool DecidesToDodge(const Unit& enemy);

    const AutoplayTuning& tuning;
    Walker& walker;
    Journal& journal;
    /// By the enemy's instance id and its strike's index.
    std::map<std::pair<int, int>, bool> dodgeDecisions;
    float lastDodgeCleanup = 0;
};

} // namespace Vardello::Autoplay
