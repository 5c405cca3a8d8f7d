/*
 * Plays the clips of a sequence against a clock. Run sorts them once by dilated time, then
 * StartDue cuts the due ones off the front of that list each frame and starts them with clipRuns
 * as owner. Resetting clipRuns ends what they started, both as a new run begins and when one is
 * cancelled.
 */
#include "engine/scripting/Sequence.h"

#include "engine/scripting/Read.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace Engine::Scripting {

void Clip::OnStart(const Args&, const Tracked&) const {}

void InstructionClip::OnStart(const Args& args, const Tracked& owner) const
{
    instructions.Start(owner, args);
}

Sequence::Sequence(const Sequence& other)
    : Tracked(), tracks(other.tracks), duration(other.duration), clock(other.clock), token(other.token)
{
}

std::shared_ptr<InstructionTrack> InstructionTrack::Read(const AssetNode& node)
{
    auto track = std::make_shared<InstructionTrack>();
    for (const AssetNode& clip : node.Items()) {
        clip.AllowOnly({"time", "instructions"});
        track->Add(std::make_shared<InstructionClip>(clip.Get<float>("time"), ReadInstructions(clip, "instructions")));
    }
    return track;
}

// Dilation is asked once per clip here, so a change to it during a run has no effect on that run.
std::vector<Sequence::Pending> Sequence::Schedule() const
{
    std::vector<Pending> pending;
    for (const auto& track : tracks)
        for (const auto& clip : track->Clips())
            pending.push_back({clip, GetDilated(clip->Time())});
    // Clips due at one moment start in the order of their tracks.
    std::ranges::stable_sort(pending, {}, &Pending::at);
    return pending;
}

bool Sequence::IsCancelled() const
{
    // Through the virtual, so that a subclass's token counts.
    const std::shared_ptr<const Cancellable> current = CancellationToken();
    return cancelRequested || (current && current->IsCancelled());
}

void Sequence::StartDue(std::vector<Pending>& pending, float progress, const Args& args)
{
    // Relies on the order from Schedule. With times 0, 0.5, 0.5 and 1 and a progress of 0.6, three
    // clips start and one stays.
    const auto due = std::ranges::find_if(pending, [progress](const Pending& clip) { return clip.at > progress; });
    const std::vector<Pending> starting(pending.begin(), due);
    pending.erase(pending.begin(), due);
    for (const Pending& clip : starting)
        clip.clip->OnStart(args, clipRuns);
}

Task<> Sequence::Run(Args args)
{
    // The sequence may be destroyed while the run waits; its life tells.
    const Life life = GetLife();
    clipRuns.Reset();
    // Forgets a Cancel made before the run, so only the token can stop it at the next test.
    cancelRequested = false;
    if (IsCancelled())
        co_return;
    running = true;
    // Also runs when a stopped task's frame is destroyed, by which time the sequence may be gone.
    const ScopeExit stopped([this, life] {
        if (life.IsAlive())
            running = false;
    });

    std::vector<Pending> pending = Schedule();
    const float length = Duration();
    const double start = Time::PreciseNow(TimeMode());
    // No length counts as finished, which also skips the division by it below.
    float progress = length > 0 ? 0.f : 1.f;
    StartDue(pending, progress, args);
    while (progress < 1) {
        co_await NextFrame();
        if (!life.IsAlive())
            co_return;
        if (IsCancelled()) {
            clipRuns.Reset();
            co_return;
        }
        // The cap makes the last pass exactly 1, so a clip at 1 starts even when the frame
        // overshoots.
        progress = std::min(static_cast<float>((Time::PreciseNow(TimeMode()) - start) / length), 1.f);
        StartDue(pending, progress, args);
    }
}

} // namespace Engine::Scripting
