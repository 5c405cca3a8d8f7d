#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Vardello::Prototype {

class ProgrammaticAnimationController;

/// The offset of one bone from its rest pose.
struct BoneDelta {
    /// Added to the rest position.
    Engine::Vec3 deltaPos{0};
    /// Applied after the rest rotation.
    Engine::Quat deltaRot{1, 0, 0, 0};
    /// Added to the rest scale.
    Engine::Vec3 deltaScale{0};

    static constexpr BoneDelta Identity() { return {}; }
};

/// The offsets of a pose, by bone key.
using BoneDeltas = std::map<std::string, BoneDelta>;
/// Turns a progress into a pose; may give nothing.
using TrackEvaluator = std::function<std::optional<BoneDeltas>(float progress)>;
using EaseFunction = std::function<float(float)>;

/// One playing animation: a forward phase of its duration, then a recovery that fades it out.
struct AnimationTrack {
    TrackEvaluator eval;
    /// Seconds spent in the current phase.
    float time = 0;
    /// Of the forward phase; at least 0.0001.
    float duration = 0.0001f;
    /// Removed at the end of the current update.
    bool isComplete = false;
    /// In its recovery phase.
    bool isReversing = false;
    /// Shapes the forward progress.
    EaseFunction ease;
};

/// A track just started; meaningful until the end of the frame in which it was returned.
struct PlayHandle {
    Engine::Ref<ProgrammaticAnimationController> owner;
    int trackIndex = -1;

    /// Eases the track if it is still there.
    PlayHandle Easing(EaseFunction easing) const;
};

} // namespace Vardello::Prototype
