#pragma once

#include <functional>

namespace Engine {

/// The points in a frame at which the engine's own systems run, in order. Components' callbacks are in brackets.
enum class FramePhase {
    Input,
    /// Once per fixed step, after [OnFixedUpdate].
    FixedStep,
    /// After [OnStart] and [OnUpdate].
    AfterUpdate,
    Tasks,
    Tweens,
    Animation,
    /// After [OnLateUpdate].
    Camera,
    /// After [OnAfterCamera]: particles, trails and sound follow what has moved.
    Effects,
    /// The layout's first part: what labels the world's things on the screen takes its place there.
    Labels,
    Layout,
    /// The drawing phases run only when there is something to draw to, and only read.
    BeforeDraw,
    DrawWorld,
    DrawOverlay,
};

/// Runs the function in that phase of every frame until the Runtime ends. A system kept in a Global adds itself from
/// its constructor, so that a run pays only for the systems that it uses.
void AddFrameSystem(FramePhase phase, std::function<void()> system);
/// For the Runtime: runs a phase's systems in the order added, logging their errors.
void RunFramePhase(FramePhase phase);

/// Runs the function at the end of the frame or the start-up that is under way, and at once when neither is.
void RunAtFrameEnd(std::function<void()> work);
/// For the Runtime: runs a frame or the start-up, and then what it left for its end. An error drops that.
void RunAsOneFrame(const std::function<void()>& frame);

} // namespace Engine
