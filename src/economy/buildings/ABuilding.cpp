/*
 * Turns a player's entering and leaving of the trigger into an offered interaction, a lit outline
 * and, on leaving, a closed window. Entering does not open the window; that waits for the offered
 * callback to run.
 */
#include "economy/buildings/ABuilding.h"

#include "combat/units/PlayerController.h"
#include "engine/physics/Collider.h"
#include "world/interaction/InteractableOutline.h"
#include "world/interaction/InteractionSystem.h"

namespace Vardello {

Interaction::InteractionType ABuilding::InteractionType() const
{
    return Interaction::InteractionType::TrainingStationInteraction;
}

void ABuilding::OnCreate()
{
    auto& trigger = Object().GetOrAdd<BoxCollider>();
    trigger.isTrigger = true;
    trigger.NotifyChanged();
    trigger.OnTriggerEnter.Subscribe(*this, [this](Collider& other) {
        // Other colliders also set off the trigger, so only objects with a PlayerController count.
        if (other.Object().Find<PlayerController>()) {
            Log::Info("Enter");
            OnPlayerEnter();
        }
    });
    trigger.OnTriggerExit.Subscribe(*this, [this](Collider& other) {
        if (other.Object().Find<PlayerController>())
            OnPlayerExit();
    });
}

void ABuilding::OnPlayerEnter()
{
    // The offer may outlast the building, so the callback holds a Ref and does nothing once that
    // is empty.
    const auto open = [self = Ref<ABuilding>(this)] {
        if (self)
            self->OpenUI();
    };
    Interaction::Offer({InteractionType(), Object(), open, interactionIconKey});
    if (interactableOutline)
        interactableOutline->SetOutlined(true);
}

void ABuilding::OnPlayerExit()
{
    CloseUI();
    Interaction::Withdraw(Object());
    if (interactableOutline)
        interactableOutline->SetOutlined(false);
}

} // namespace Vardello
