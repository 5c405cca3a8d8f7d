#pragma once

#include <string>

namespace Vardello::Prototype {

/// Decides whether a killed enemy drops energy. The chance grows with the enemy's hit points and shrinks by the square
/// root of how far the recent damage per second runs above the target.
class DropEnergyStream {
public:
    std::string name;
    float lastTimeKill = 0;
    /// The damage per second estimated over the window.
    float currentDPS = 0;
    float targetDrop = 0.1f;
    float targetDPS = 10;
    /// Seconds over which the estimate forgets.
    float windowTimeDPS = 180;

    /// Forgets every kill.
    void Init();
    /// One drop decision for a kill at the time (-1 for now).
    bool TestDrop(float enemyHP, float time = -1);
};

} // namespace Vardello::Prototype
