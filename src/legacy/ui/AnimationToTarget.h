#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>

/// Flies a reward from one rectangle to another as a burst of up to maxItems icons, and reports each icon's share of
/// the amount as it arrives. In its legacy slot from its creation.
class AnimationToTarget : public Engine::Component {
public:
    /// Receives an icon's share, and whether it was the last icon.
    using ArrivalAction = std::function<void(float share, bool isLast)>;

    /// One flying icon, with a TargetEffectView.
    Engine::Template targetEffectTemplate;
    int maxItems = 5;
    /// Anchored units a second.
    float speed = 5;
    /// Seconds between launches.
    float delay = 0.15f;

    /// Start and target are rectangles of the same canvas space. The shares of all icons never add up to more than the
    /// amount; an amount below 2 flies one icon.
    void AnimateToTarget(const Engine::RectTransform& start, Engine::RectTransform& target, const std::string& iconKey,
                         float amount, ArrivalAction onFinish);

    /// Has the icon of that key painted ahead at the size at which it will fly towards the target, so that the frame
    /// of the first launch paints nothing. Shows nothing.
    void Foresee(Engine::RectTransform& target, const std::string& iconKey);

private:
    void OnCreate() override;
    /// An icon from the pool, showing that key, in the target's parent.
    Engine::SceneObject& PickIcon(Engine::RectTransform& target, const std::string& iconKey);
    void Launch(int index, const Engine::RectTransform& start, Engine::RectTransform& target,
                const std::string& iconKey, float share, bool isLast, const ArrivalAction& onFinish);
};
