#pragma once

#include "foundation/util/InteractionData.h"

#include <vector>

namespace Vardello::Interaction {

/// Collects the offers of the objects around the player and picks the nearest for the HUD's context button.
class InteractionSystem : public Component {
public:
    /// Adds the offer, or replaces the one of the same source.
    void Register(InteractionData data);
    /// Removes the offer of that source.
    void Unregister(const SceneObject& source);

    const InteractionData& Current() const { return current; }
    bool HasInteraction() const { return current.type != InteractionType::None; }

    /// The chosen offer got another source or type.
    Event<> OnInteractionChanged;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void UpdateCurrent();

    std::vector<InteractionData> activeInteractions;
    InteractionData current;
};

/// Register and Unregister on the scene's interaction system, if it has one.
void Offer(InteractionData data);
void Withdraw(const SceneObject& source);

} // namespace Vardello::Interaction
