#pragma once

#include "engine/animation/Animator.h"

#include <string_view>

/// The hero figure behind the inventory, in its legacy slot from its creation and hidden until shown.
class HeroRender : public Engine::Component {
public:
    /// The animator hash of "Idle", the trigger played when a wanted one is missing.
    static constexpr Engine::AnimatorId Idle{"Idle"};

    Engine::Ref<Engine::Animator> animator;

    /// Shows the figure and fires the named trigger, or "Idle" when the animator has no trigger of that name.
    void Show(std::string_view animationKey);
    /// Stops the animator and hides the figure.
    void Hide();
    /// Whether the animator has a trigger of exactly that name.
    bool HasTrigger(std::string_view triggerName) const;

private:
    void OnCreate() override;
};
