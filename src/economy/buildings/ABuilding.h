#pragma once

#include "economy/buildings/IBuildingWindow.h"
#include "foundation/Prelude.h"
#include "foundation/util/InteractionData.h"

namespace Vardello::Interaction {
class InteractableOutline;
}

namespace Vardello {

class PlayerController;

/// Something in the world that the player uses by walking into its trigger and pressing the context button.
class ABuilding : public Component {
public:
    /// Lit while the player is inside; optional.
    Ref<Interaction::InteractableOutline> interactableOutline;

    virtual Interaction::InteractionType InteractionType() const;
    virtual void OpenUI() = 0;
    virtual void CloseUI() = 0;

protected:
    virtual void OnPlayerEnter();
    virtual void OnPlayerExit();
};

} // namespace Vardello
