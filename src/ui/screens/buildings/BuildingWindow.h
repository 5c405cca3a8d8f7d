#pragma once

#include "combat/units/PlayerController.h"
#include "economy/buildings/IBuildingWindow.h"
#include "engine/ui/Button.h"
#include "foundation/ui/SimWindowBase.h"
#include "ui/screens/notifications/NotificationWindow.h"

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

    /// Why a building refuses a living player now: the text key of the banner.
    using Refusal = const char* (*)(const PlayerController& player);

    /// From OnOpen: until the window closes, the button calls action(building, player), and a tap that the greyed
    /// button refuses shows the banner that refusal names, when there is one.
    template <class Action>
    void OnClick(Button& button, Action action, Refusal refusal = nullptr)
    {
        button.OnClick.Subscribe(this->WhileOpen(), [this, action] {
            if (building)
                std::invoke(action, *building, Service<PlayerController>::Get());
        });
        if (refusal)
            button.OnRefusedClick.Subscribe(this->WhileOpen(), [this, refusal] {
                const PlayerController* player = Service<PlayerController>::Get();
                if (building && player && player->IsAlive())
                    UI::Notifications::Notify(refusal(*player));
            });
    }

    /// The refusal of a building that sells energy for gold.
    static const char* EnergyPurchaseRefusal(const PlayerController& player)
    {
        return player.IsEnergyFull() ? "BUILDING_ENERGY_FULL" : "BUILDING_NOT_ENOUGH_GOLD";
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
