#pragma once

#include "devtools/autoplay/AutoplayTuning.h"
#include "foundation/Prelude.h"

namespace Vardello {
class Spawner;
}
namespace Vardello::SlotTrainer {
class SlotTrainerStation;
}

namespace Vardello::Autoplay {

/// The horizontal distance.
inline float XZDistance(Vec3 a, Vec3 b)
{
    return Length(Flat(a - b));
}

/// The spawners, stations and spots that the bot keeps away from for a while.
class Avoidance {
public:
    struct Ban {
        /// A spawner's key, or "station:" and a station's.
        std::string key;
        float until = 0;
    };

    explicit Avoidance(const AutoplayTuning& tuning) : tuning(tuning) {}

    void Avoid(const Spawner& spawner, float seconds);
    void Avoid(const SlotTrainer::SlotTrainerStation& station, float seconds);
    bool IsAvoided(const Spawner& spawner) const;
    bool IsAvoided(const SlotTrainer::SlotTrainerStation& station) const;
    /// In the order first given; those that have run out stay listed.
    const std::vector<Ban>& Bans() const { return avoidUntil; }

    /// Adds to the trouble seen at a spot, which is bad from a weight of 2.
    void MarkBadCell(Vec3 pos, float weight);
    bool IsBadCell(Vec3 pos) const;
    /// Every few seconds, forgets the spots whose time has run out.
    void CleanupBadCells();

private:
    struct BadCell {
        Vec3 pos;
        float until = 0;
        float score = 0;
    };

    void AvoidKey(const std::string& key, float seconds);
    bool IsKeyAvoided(const std::string& key) const;

    const AutoplayTuning& tuning;
    std::vector<Ban> avoidUntil;
    std::vector<BadCell> badCells;
    float lastBadCellCleanup = 0;
};

} // namespace Vardello::Autoplay
