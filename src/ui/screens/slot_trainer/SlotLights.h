#pragma once

#include "foundation/ui/BaseView.h"

namespace Engine {
class SequencePlayer;
}

namespace Vardello::UI::SlotTrainer {

/// A bulb of the machine.
class SlotLightBulbView final : public BaseView {
public:
    Ref<SequencePlayer> onSequencer;
    Ref<SequencePlayer> offSequencer;

    /// Light it and put it out; nothing when it already is.
    void Play() { SetLit(true); }
    void Stop() { SetLit(false); }
    bool IsLit() const { return lit; }

private:
    void SetLit(bool value);

    bool lit = false;
};

/// The bulbs around the reels: a few lit ones run in a loop, and after a result all light up for a moment.
class SlotLights final : public Component {
public:
    /// Carries a SlotLightBulbView.
    Template lightBulbTemplate;
    /// In the order of the chase.
    std::vector<Ref<RectTransform>> lightBulbsPlaceholders;
    float lightBulbsIdleStepInterval = 0.18f;
    float lightBulbsSpinStepInterval = 0.05f;
    float lightBulbsAllOnDuration = 1.5f;
    int lightBulbsSnakeLength = 3;

    void SpawnLightBulbs();
    void CleanupLightBulbs();

    /// A running chase only changes its speed.
    void SetLightBulbsIdle() { Chase(lightBulbsIdleStepInterval); }
    void SetLightBulbsSpinning() { Chase(lightBulbsSpinStepInterval); }
    /// Returns to the idle chase by itself.
    void SetLightBulbsAllOn();

private:
    enum class Phase { Stopped, Chasing, AllOn };

    void OnUpdate() override;

    void Chase(float interval);
    void Show();

    std::vector<Ref<SlotLightBulbView>> bulbs;
    Phase phase = Phase::Stopped;
    int snakeTail = 0;
    float stepInterval = 0;
    /// Since the last step, or since all were lit.
    float timer = 0;
};

} // namespace Vardello::UI::SlotTrainer
