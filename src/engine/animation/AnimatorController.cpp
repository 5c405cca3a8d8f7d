/*
 * Looks up parameters and states by linear search and builds layers out of clips; a parameter not
 * found reads as 0 and a state not found as -1.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace Engine {

float AnimatorParameters::Get(AnimatorId parameter) const
{
    for (const auto& [id, value] : values)
        if (id == parameter)
            return value;
    return 0;
}

void AnimatorParameters::Set(AnimatorId parameter, float value)
{
    // Overwriting an existing entry keeps one value per id, which Get relies on as it returns the
    // first match.
    const auto entry = std::ranges::find(values, parameter, &std::pair<AnimatorId, float>::first);
    if (entry == values.end())
        values.emplace_back(parameter, value);
    else
        entry->second = value;
}

AnimatorState& AnimatorLayer::AddState(std::string name, AnimationClipPtr clip)
{
    AnimatorState& state = states.emplace_back(AnimatorState{std::move(name)});
    // Without a clip the state has no motions, which means the rest pose.
    if (clip)
        state.motions.push_back({std::move(clip)});
    return state;
}

int AnimatorLayer::IndexOf(std::string_view stateName) const
{
    const auto state = std::ranges::find(states, stateName, &AnimatorState::name);
    return state == states.end() ? -1 : static_cast<int>(state - states.begin());
}

std::shared_ptr<AnimatorController> AnimatorController::FromClips(const std::vector<AnimationClipPtr>& clips)
{
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = controller->layers.emplace_back();
    // The clips must not be null, since their names are read. Where two share a name, IndexOf
    // finds the first.
    for (const AnimationClipPtr& clip : clips)
        layer.AddState(clip->name, clip);
    return controller;
}

} // namespace Engine
