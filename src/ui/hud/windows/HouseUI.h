#pragma once

#include "economy/buildings/House.h"
#include "economy/buildings/IBuildingWindow.h"
#include "foundation/ui/SimWindowBase.h"

namespace Vardello::UI {

/// The upgrades of the player's house, a row each.
class HouseUI final : public SimWindow<HouseUI>, public IBuildingWindow<House> {
public:
    /// Shown only while the window is open; optional.
    Ref<SceneObject> panel;
    Ref<SceneObject> upgradesRoot;
    /// Carries an UpgradeRow.
    Template rowPrefab;

    void RegisterService() override;

    void OpenFor(House& house) override;
    bool IsOpenForBuilding() const override { return IsOpen(); }
    void CloseForBuilding() override { Close(); }

private:
    void OnOpen() override;
    void OnClose() override;

    void BuildRows();

    Ref<House> target;
};

} // namespace Vardello::UI
