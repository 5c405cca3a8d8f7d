/*
 * Lights a portal's lamps as bosses fall and saves each step. OnStart restores the flags and binds
 * unlit slots to their spawners; OnBossCleared then lights a slot at once or queues a show. Shows
 * run one after another: each waits for its predecessor, takes the camera, plays, commits and
 * gives the camera back. Callbacks and shows hold references into slots, so that vector must not
 * be resized.
 */
#include "world/map/LongTermPortal.h"

#include "combat/units/Spawner.h"
#include "combat/units/SpawnersCache.h"
#include "engine/tween/SequencePlayer.h"
#include "world/systems/FocusCameraSystem.h"
#include "world/systems/LampGlow.h"
#include "world/systems/WhenRegistered.h"

#include <algorithm>

namespace Vardello::Map {

namespace {

using Systems::FocusCameraSystem;

/// A zone that opens for the same boss gets so many frames to ask for the camera first.
constexpr int FramesToYield = 5;

Task<> PlayToEnd(Ref<SequencePlayer> sequence)
{
    if (!sequence)
        co_return;
    sequence->Play();
    co_await sequence->Finished();
}

} // namespace

Task<> LongTermPortal::Slot::PlayActivate() const
{
    // The visuals switch before the sequence starts, so a slot without one still shows as lit.
    ApplyInstant(true);
    co_await PlayToEnd(activateSequencer);
}

void LongTermPortal::Slot::CommitActivated()
{
    if (activated)
        activated->SetValue(true);
}

void LongTermPortal::Slot::ApplyInstant(bool isActive) const
{
    if (inactiveVisual)
        inactiveVisual->SetActive(!isActive);
    if (activeVisual)
        activeVisual->SetActive(isActive);
    if (lampGlow)
        lampGlow->SetOn(isActive);
}

void LongTermPortal::OnStart()
{
    completed.emplace("clearProgress." + saveId + ".completed", false);
    for (Slot& slot : slots) {
        if (!slot.spawnerKey.empty())
            slot.activated.emplace("clearProgress." + slot.spawnerKey + ".activated", false);
        slot.ApplyInstant(slot.Activated());
    }
    // The last run may have ended during the completion show.
    if (!slots.empty() && AwaitsCompletion())
        completed->SetValue(true);
    // A second pass, so that a slot lit during binding is judged with the saved state of all
    // slots.
    for (Slot& slot : slots)
        if (slot.activated && !slot.Activated())
            BindBoss(slot);
}

void LongTermPortal::BindBoss(Slot& slot)
{
    WhenRegistered(SpawnersCache::Instance(), slot.spawnerKey, *this, [this, &slot](Spawner& boss) {
        boss.OnBecameEmpty.Subscribe(*this, [this, &slot] { OnBossCleared(slot, false); });
        if (boss.WasPermanentlyCleared())
            OnBossCleared(slot, true);
    });
}

void LongTermPortal::OnBossCleared(Slot& slot, bool fromMigration)
{
    // The playback mark bars a second show while the first is queued or running, when the slot is
    // not yet saved as lit.
    if (!slot.activated || slot.Activated() || slot.PlaybackStarted())
        return;
    slot.BeginPlayback();
    // Without a camera system the lamp lights with no show. Otherwise the old currentPlayback is
    // passed in before being replaced, which chains the shows.
    if (fromMigration || !Service<FocusCameraSystem>::Get())
        LightAtOnce(slot);
    else
        currentPlayback = StartTask(*this, PlayShow(&slot, currentPlayback));
}

void LongTermPortal::ResetProgress()
{
    if (completed)
        completed->SetValue(false);
    for (Slot& slot : slots) {
        if (slot.activated)
            slot.activated->SetValue(false);
        slot.playbackStarted = false;
        slot.ApplyInstant(false);
    }
}

void LongTermPortal::LightAtOnce(Slot& slot)
{
    slot.ApplyInstant(true);
    slot.CommitActivated();
    if (AwaitsCompletion())
        completed->SetValue(true);
}

bool LongTermPortal::AllActivated() const
{
    // A slot without a key counts as unlit, so a single one keeps the portal incomplete.
    return std::ranges::all_of(slots, &Slot::Activated);
}

bool LongTermPortal::AwaitsCompletion() const
{
    return !IsCompleted() && AllActivated();
}

Task<> LongTermPortal::PlayShow(Slot* slot, TaskHandle previousShow)
{
    co_await WaitFor(previousShow);
    co_await TakeCamera();

    co_await slot->PlayActivate();
    if (holdAfterActivateSec > 0)
        co_await Delay(holdAfterActivateSec, Clock::Unscaled);
    // Committed before the completion test, which reads the saved flags: with three slots, the
    // third commit finds all lit.
    slot->CommitActivated();
    if (AwaitsCompletion()) {
        co_await PlayToEnd(completeSequence);
        completed->SetValue(true);
    }

    FocusCameraSystem& camera = Service<FocusCameraSystem>::Require();
    camera.RevertToOriginal(focusOutTime);
    co_await camera.WaitForRevertCompletionAsync();
}

Task<> LongTermPortal::TakeCamera() const
{
    const Ref<FocusCameraSystem> camera = Service<FocusCameraSystem>::Get();
    // Waits at most five frames, and stops early once a focus is under way, so that the request
    // below comes after it.
    for (int frame = 0; frame < FramesToYield && !camera->IsFocusing(); ++frame)
        co_await NextFrame();
    co_await camera->RequestHandoverAsync(focusPoint ? *focusPoint : Object(), customCameraPosition, focusInTime);
}

} // namespace Vardello::Map
