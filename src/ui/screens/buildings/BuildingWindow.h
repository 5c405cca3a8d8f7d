#pragma once

#include "combat/units/PlayerController.h"
#include "economy/buildings/IBuildingWindow.h"
#include "engine/ui/Button.h"
#include "foundation/ui/SimWindowBase.h"

namespace Vardello {

/// The base of a building's window: it remembers the building, and refreshes itself every frame while it is open.
template <class Window, class Building>
class BuildingWindow : public SimWindow<Window>, public IBuildingWindow<Building> {
public:
    /// The building that it was last opened for, or null.
    Building* CurrentBuilding() const { return building; }

    void RegisterService() override
    {
        SimWindow<Window>::RegisterService();
        Service<IBuildingWindow<Building>>::Set(this);
    }

    using SimWindow<Window>::Open;
    /// Remembers the building, opens, and shows it at once.
    void Open(Building& target) { OpenFor(target); }

    bool IsOpenForBuilding() const final { return this->IsOpen(); }
    void CloseForBuilding() final { this->Close(); }
    void OpenFor(Building& target) final
    {
        building = target;
        this->Open();
        OnUpdate();
    }

protected:
    /// The player may be missing.
    virtual void Refresh(Building& target, const PlayerController* player) = 0;

    /// From OnOpen: until the window closes, the button calls action(building, player).
    template <class Action>
    void OnClick(Button& button, Action action)
    {
        button.OnClick.Subscribe(this->WhileOpen(), [this, action] {
            if (building)
                std::invoke(action, *building, Service<PlayerController>::Get());
        });
    }

private:
    void OnUpdate() final
    {
        if (building)
            Refresh(*building, Service<PlayerController>::Get());
    }

    Ref<Building> building;
};

} // namespace Vardello
