#pragma once

#include "devtools/balance/BalanceSimConfig.h"

namespace Vardello {
class PlayerController;
class Spawner;
namespace SlotTrainer {
class SlotTrainerStation;
}
} // namespace Vardello

namespace Vardello::BalanceSimulator {

/// In the LiveGameplay mode it plays the real game: it walks to spawners, fires the first unlocked combo,
/// drinks potions and spins at the gym. What it earns is real, and saved. It knows nothing of the simulated world.
class BalanceSimAutoplayer final : public Component {
public:
    enum class Mode { SeekSpawner, Fighting, SeekTrainingStation, Training };

    /// How long a move target is held before a new one is taken.
    float repathIntervalSeconds = 0.2f;

    /// Null is ignored; until one is given it has the defaults.
    void SetConfig(std::shared_ptr<const BalanceSimConfig> cfg);

private:
    void OnStart() override;
    void OnUpdate() override;

    void TryUsePotion();
    /// True when there is an enemy and a combo for it, even one that is cooling down.
    bool TryUseCombo();
    bool CanStartTraining() const;
    void SeekNearestStation();
    void WalkToStation();
    void SpinOnce();
    void WalkToSpawner();
    void PickNextSpawner();
    void MoveTowards(Vec3 target);

    std::shared_ptr<const BalanceSimConfig> config = std::make_shared<BalanceSimConfig>();
    Ref<PlayerController> player;
    std::vector<Ref<SlotTrainer::SlotTrainerStation>> stations;
    Ref<SlotTrainer::SlotTrainerStation> currentStation;
    Ref<Spawner> currentSpawner;
    Mode mode = Mode::SeekSpawner;
    int currentTrainingSpins = 0;
    Vec3 moveTarget{};
    /// The corners that are left of the way there.
    std::vector<Vec3> route;
    float nextRepathAt = 0;
};

} // namespace Vardello::BalanceSimulator
