#pragma once

#include "engine/ui/Image.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/constructions/ConstructionUpgradesItemView.h"

namespace Content::Scripts::UI::New::Constructions {

/// A building's own screen: its name, icon and level, the button that buys its next level, and the upgrades that
/// belong to it, those unlocked first.
class ConstructionWindow : public Helpers::ServiceWindow<ConstructionWindow> {
public:
    Engine::Ref<Engine::Text> header;
    /// One line on what the building is for.
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Button> upgradeBtn;
    Engine::Ref<Engine::Text> upgradePrice;
    Utils::PriceFormatting priceFormatting = Utils::PriceFormatting::Default();
    Engine::Ref<Engine::Image> icon;
    /// The parent of the upgrade views.
    Engine::Ref<Engine::RectTransform> root;
    /// The template of the upgrade views.
    Engine::Template upgradeViewTemplate;

    /// The building shown; set it before Open. None while the window is closed.
    const std::shared_ptr<DataModels::ConstructionModel>& Construction() const { return construction; }
    void SetData(std::shared_ptr<DataModels::ConstructionModel> shown) { construction = std::move(shown); }
    const std::vector<Engine::Ref<Upgrades::ConstructionUpgradesItemView>>& Views() const { return views; }

    /// The building's upgrades, unlocked ones first, then by the building level that they need; ties keep the
    /// upgrades' own order.
    static std::vector<std::shared_ptr<DataModels::UpgradeModel>>
    UpgradesOf(const DataModels::ConstructionModel& construction);

    /// Only with a building to show, so that the controller's last-closed memory, which may bring the window back
    /// after it forgot its building, opens nothing.
    bool CanOpen() const override { return construction != nullptr; }
    void UpdateContent() override;
    /// Gives the upgrade views back and forgets the building.
    void OnClose() override;

private:
    std::shared_ptr<DataModels::ConstructionModel> construction;
    std::vector<Engine::Ref<Upgrades::ConstructionUpgradesItemView>> views;
};

} // namespace Content::Scripts::UI::New::Constructions
