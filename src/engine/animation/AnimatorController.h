#pragma once

#include "engine/animation/AnimationClip.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// The hashed name of an animator parameter. Made implicitly from a text; keep a constexpr one for every-frame use.
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) : hash(2166136261u)
    {
        for (const char letter : name)
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    /// False for a default-constructed id.
    constexpr explicit operator bool() const { return hash != 0; }
    bool operator==(const AnimatorId&) const = default;

private:
    std::uint32_t hash = 0;
};

/// The values of an animator's parameters; a bool is 0 or 1, and one never set is 0.
class AnimatorParameters {
public:
    float Get(AnimatorId parameter) const;
    void Set(AnimatorId parameter, float value);

private:
    std::vector<std::pair<AnimatorId, float>> values;
};

/// A clip, and the values of a state's blend parameters at which it plays alone.
struct AnimatorMotion {
    AnimationClipPtr clip;
    Vec3 position;
};

/// Holds when a bool parameter has the value.
struct AnimatorCondition {
    AnimatorId parameter;
    bool value = true;
};

/// A cross-fade that starts by itself once all of its conditions hold.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// The normalised time that the state must have reached.
    std::optional<float> exitTime;
    /// Seconds.
    float duration = 0.15f;
};

struct AnimatorState {
    std::string name;
    /// One clip, or several that are blended by up to three float parameters and keep in step; none is the rest pose.
    std::vector<AnimatorMotion> motions;
    std::array<AnimatorId, 3> blendParameters;
    /// Optional: a float that multiplies the state's speed, and a bool that, as the state is entered, swaps its sides.
    AnimatorId speedParameter;
    AnimatorId mirrorParameter;
    /// The first that holds is taken.
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    /// The first is where the layer starts.
    std::vector<AnimatorState> states;
    /// Tried before the state's own, from every state but the one that they lead to.
    std::vector<AnimatorTransition> anyStateTransitions;
    /// Whether it adds to the layers below it, or replaces their pose.
    bool additive = false;
    /// The weight that it starts with.
    float weight = 1;

    /// Adds a state that plays one clip; the reference holds until the next state is added.
    AnimatorState& AddState(std::string name, AnimationClipPtr clip);
    /// The index of the state, or -1.
    int IndexOf(std::string_view stateName) const;
};

/// The states that an animator can be in: plain data, shared by every animator that uses it.
struct AnimatorController {
    std::vector<AnimatorLayer> layers;
    /// What the parameters start as.
    AnimatorParameters defaults;
    /// The bool parameters that are triggers.
    std::vector<AnimatorId> triggers;

    /// One layer with a state for each clip, named after it.
    static std::shared_ptr<AnimatorController> FromClips(const std::vector<AnimationClipPtr>& clips);
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace Engine
