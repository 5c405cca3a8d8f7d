#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "legacy/core/Price.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/ModelBasedView.h"

namespace Content::Scripts::UI::New::Upgrades {

/// One upgrade of a building in its window: name, level, price and the button that buys the next level, or the note
/// of the building level that it waits for.
class ConstructionUpgradesItemView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::UpgradeModel>> {
public:
    Engine::Ref<Engine::Text> upgradeName;
    /// One line on what the upgrade does.
    Engine::Ref<Engine::Text> upgradeDescription;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> upgradePrice;
    Engine::Ref<Engine::Text> lockText;
    Utils::PriceFormatting priceFormatting = Utils::PriceFormatting::Default();
    Engine::Ref<Engine::Button> upgradeBtn;
    /// Shown while the building's level keeps the upgrade locked.
    Engine::Ref<Engine::SceneObject> lockRoot;

protected:
    void OnUpdateData() override;
};

} // namespace Content::Scripts::UI::New::Upgrades
