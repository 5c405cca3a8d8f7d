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
/// The trigger is the box collider on its object, which is added when there is none.
class ABuilding : public Component {
public:
    /// Lit while the player is inside; optional.
    Ref<Interaction::InteractableOutline> interactableOutline;
    /// The context button's icon, which shows what the building is for; empty: the one of its interaction type.
    std::string interactionIconKey;

    virtual Interaction::InteractionType InteractionType() const;
    virtual void OpenUI() = 0;
    virtual void CloseUI() = 0;

protected:
    void OnCreate() override;
    virtual void OnPlayerEnter();
    virtual void OnPlayerExit();

    /// Opens the building's window unless it is open. Without a window, logs the warning if one is given.
    template <class Building>
    static void OpenWindowFor(Building& building, std::string_view missingWarning = {})
    {
        auto* window = Service<IBuildingWindow<Building>>::Get();
        if (window && !window->IsOpenForBuilding())
            window->OpenFor(building);
        else if (!window && !missingWarning.empty())
            Log::Warning(missingWarning);
    }

    template <class Building>
    static void CloseWindowOf(const Building& /*building*/)
    {
        if (auto* window = Service<IBuildingWindow<Building>>::Get())
            window->CloseForBuilding();
    }
};

} // namespace Vardello
