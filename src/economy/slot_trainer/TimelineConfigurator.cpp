/*
 * Shows and plays a training timeline together with its dummy, and rewinds and hides both on
 * stopping. isPlaying tells a timeline that ran out by itself, after which the dummy returns to
 * idle, from one ended by OnStop.
 */
#include "economy/slot_trainer/TimelineConfigurator.h"

#include "economy/slot_trainer/PlayerTrainingDummy.h"
#include "engine/animation/TimelinePlayer.h"

namespace Vardello::Utils {

void TimelineConfigurator::OnCreate()
{
    ShowRoot(false);
    if (director)
        director->OnStopped.Subscribe(*this, &TimelineConfigurator::IdleDummyWhilePlaying);
}

void TimelineConfigurator::OnPlay()
{
    if (!HasDirector())
        return;
    isPlaying = true;
    ShowRoot(true);
    IdleDummyWhilePlaying();
    director->Play();
}

void TimelineConfigurator::OnStop()
{
    if (!HasDirector())
        return;
    // Cleared before Stop, so that the OnStopped handler leaves the dummy alone.
    isPlaying = false;
    // Setting the time poses nothing by itself; Evaluate applies the first frame while the
    // timeline is still active, so the scene is not left in a mid-motion pose.
    director->SetTime(0);
    director->Evaluate();
    director->Stop();
    ShowRoot(false);
}

void TimelineConfigurator::Pause()
{
    if (director)
        director->Pause();
}

void TimelineConfigurator::Resume()
{
    if (director)
        director->Resume();
}

void TimelineConfigurator::PlayPlayerDummyAction(float duration)
{
    if (playerTrainingDummy)
        playerTrainingDummy->PlayAction(duration);
}

bool TimelineConfigurator::HasDirector() const
{
    if (!director)
        Log::Error("[TimelineAutoBinder] Director is null");
    return director != nullptr;
}

void TimelineConfigurator::ShowRoot(bool shown)
{
    if (root)
        root->SetActive(shown);
}

void TimelineConfigurator::IdleDummyWhilePlaying()
{
    if (isPlaying && playerTrainingDummy)
        playerTrainingDummy->PlayIdle();
}

} // namespace Vardello::Utils
