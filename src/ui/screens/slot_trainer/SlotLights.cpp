/*
 * Drives a ring of bulbs from a phase and a timer: OnUpdate moves the tail of the lit run or ends
 * the all-lit moment, and Show then sets each bulb to match.
 */
#include "ui/screens/slot_trainer/SlotLights.h"

#include "engine/tween/SequencePlayer.h"
#include "foundation/ui/PooledViews.h"

namespace Vardello::UI::SlotTrainer {

void SlotLightBulbView::SetLit(bool value)
{
    // Show calls this for each bulb at each step, so an unchanged bulb must not restart its
    // sequence.
    if (std::exchange(lit, value) == value)
        return;
    (lit ? offSequencer : onSequencer)->Kill();
    (lit ? onSequencer : offSequencer)->Play();
}

void SlotLights::SpawnLightBulbs()
{
    for (const RectTransform* placeholder : lightBulbsPlaceholders)
        bulbs.emplace_back(SpawnView<SlotLightBulbView>(lightBulbTemplate, *placeholder, ViewSize::Stretch()));
}

void SlotLights::CleanupLightBulbs()
{
    ReleaseViews(bulbs);
    phase = Phase::Stopped;
}

void SlotLights::SetLightBulbsAllOn()
{
    phase = Phase::AllOn;
    timer = 0;
    Show();
}

void SlotLights::OnUpdate()
{
    // Also keeps the modulo below from dividing by zero.
    if (bulbs.empty())
        return;
    timer += Time::Delta();
    if (phase == Phase::Chasing && timer >= stepInterval) {
        timer = 0;
        snakeTail = (snakeTail + 1) % static_cast<int>(bulbs.size());
        Show();
    } else if (phase == Phase::AllOn && timer >= lightBulbsAllOnDuration) {
        SetLightBulbsIdle();
    }
}

void SlotLights::Chase(float interval)
{
    stepInterval = interval;
    if (std::exchange(phase, Phase::Chasing) == Phase::Chasing)
        return;
    snakeTail = 0;
    timer = 0;
    Show();
}

void SlotLights::Show()
{
    const int count = static_cast<int>(bulbs.size());
    for (int i = 0; i < count; ++i) {
        // With 10 bulbs, tail 8 and length 3, bulbs 8, 9 and 0 are lit; adding count keeps the
        // remainder from going negative.
        if (phase == Phase::AllOn || (i - snakeTail + count) % count < lightBulbsSnakeLength)
            bulbs[i]->Play();
        else
            bulbs[i]->Stop();
    }
}

} // namespace Vardello::UI::SlotTrainer
