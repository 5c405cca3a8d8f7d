#pragma once

#include "BenchRun.h"
#include "combat/units/EnemyController.h"
#include "devtools/autoplay/WindowClicker.h"

namespace Vardello {

/// The main scene, with the player at the first crossroads against enemies that never give up. The player strikes
/// without a pause and cannot die. The save holds the minimap's fog, as it does from the second launch on.
class StreetFight {
public:
    explicit StreetFight(BenchRun& run);

    /// Puts so many enemies round the player.
    void AddEnemies(int count, float hitPoints = 1e7f);
    /// Gives the player's input for the next frame.
    void Play();
    int LivingEnemies() const;

private:
    std::vector<Ref<EnemyController>> enemies;
    Autoplay::WindowClicker windows;
};

} // namespace Vardello
