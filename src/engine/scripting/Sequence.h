#pragma once

#include "engine/core/Time.h"
#include "engine/scripting/Cancellable.h"
#include "engine/scripting/Instruction.h"

#include <memory>
#include <vector>

namespace Engine {
class AssetNode;
}

namespace Engine::Scripting {

/// A mark on a track. Time and Duration are fractions of the sequence: 0 is its start and 1 its end.
class Clip {
public:
    explicit Clip(float time = 0, float duration = 0) : time(time), duration(duration) {}
    virtual ~Clip() = default;

    /// Start, length and end as fractions; DurationToEnd is what is left after the clip.
    float Time() const { return time; }
    float Duration() const { return duration; }
    float TimeEnd() const { return time + duration; }
    float DurationToEnd() const { return 1 - TimeEnd(); }
    void SetTime(float value) { time = value; }
    void SetDuration(float value) { duration = value; }

    /// A run of the sequence has reached the clip's start. Most clips are only marks that others read; what a clip
    /// starts belongs to the owner, which ends when the run is cancelled.
    virtual void OnStart(const Args& args, const Tracked& owner) const;

private:
    float time;
    float duration;
};

/// A row of clips.
class Track {
public:
    Track() = default;
    explicit Track(std::vector<std::shared_ptr<Clip>> clips) : clips(std::move(clips)) {}
    virtual ~Track() = default;

    /// In the order added.
    const std::vector<std::shared_ptr<Clip>>& Clips() const { return clips; }
    /// The first clip, if there is one and it is a T.
    template <class T>
    T* First() const
    {
        return clips.empty() ? nullptr : dynamic_cast<T*>(clips.front().get());
    }
    /// Appends a clip, or takes this one out.
    void Add(std::shared_ptr<Clip> clip) { clips.push_back(std::move(clip)); }
    void Remove(const Clip& clip)
    {
        std::erase_if(clips, [&clip](const auto& held) { return held.get() == &clip; });
    }

private:
    std::vector<std::shared_ptr<Clip>> clips;
};

/// A clip that runs an instruction list when a run reaches it.
class InstructionClip final : public Clip {
public:
    InstructionClip(float time, InstructionList instructions) : Clip(time), instructions(std::move(instructions)) {}

    const InstructionList& Instructions() const { return instructions; }
    /// Starts the list, owned by the run.
    void OnStart(const Args& args, const Tracked& owner) const override;

private:
    InstructionList instructions;
};

/// The track of instruction clips.
class InstructionTrack final : public Track {
public:
    using Track::Track;

    /// An array of {"time": fraction, "instructions": [...]}.
    static std::shared_ptr<InstructionTrack> Read(const AssetNode& node);
};

/// Tracks of clips laid over a length of time. A run plays it on its clock from start to end, starting each clip when
/// the run's progress reaches the clip's dilated time, until it is done or cancelled. A sequence serves one run at a
/// time, so each concurrent user needs its own; a subclass gives the run's length, clock, token and dilation.
class Sequence : public Tracked {
public:
    Sequence() = default;
    explicit Sequence(std::vector<std::shared_ptr<Track>> tracks) : tracks(std::move(tracks)) {}
    /// Shares the tracks and takes the settings, but none of a run: a copy for a runner of its own.
    Sequence(const Sequence& other);
    Sequence& operator=(const Sequence&) = delete;

    /// Plays the sequence once. Clips at time 0, and every clip of a sequence without length, start before the first
    /// suspension. Cancelling, through Cancel or the token, ends the run at its next frame together with what its
    /// clips started; what they started goes on when the run ends by itself.
    Task<> Run(Args args);
    /// Ends the current run at its next frame.
    void Cancel() { cancelRequested = true; }
    bool IsRunning() const { return running; }

    /// In their order; shared with the copies.
    const std::vector<std::shared_ptr<Track>>& Tracks() const { return tracks; }
    /// The first track that is a T, or null.
    template <class T>
    T* GetTrack() const
    {
        for (const auto& track : tracks)
            if (T* match = dynamic_cast<T*>(track.get()))
                return match;
        return nullptr;
    }

    /// Seconds that a run lasts.
    virtual float Duration() const { return duration; }
    /// The clock that a run follows.
    virtual Clock TimeMode() const { return clock; }
    /// A token that cancels the run as Cancel does; none by default.
    virtual std::shared_ptr<const Cancellable> CancellationToken() const { return token; }
    /// Where in the run a clip time falls, both as fractions; the same by default.
    virtual float GetDilated(float time) const { return time; }

    /// What the defaults of the three above give.
    void SetDuration(float seconds) { duration = seconds; }
    void SetTimeMode(Clock value) { clock = value; }
    void SetCancellationToken(std::shared_ptr<const Cancellable> value) { token = std::move(value); }

private:
    struct Pending {
        std::shared_ptr<const Clip> clip;
        float at;
    };

    std::vector<Pending> Schedule() const;
    bool IsCancelled() const;
    /// Starts the clips that the progress has reached, and drops them from the list.
    void StartDue(std::vector<Pending>& pending, float progress, const Args& args);

    std::vector<std::shared_ptr<Track>> tracks;
    float duration = 0;
    Clock clock = Clock::Scaled;
    std::shared_ptr<const Cancellable> token;
    bool cancelRequested = false;
    bool running = false;
    /// Owns what the clips of the current run started.
    Scope clipRuns;
};

} // namespace Engine::Scripting
