#pragma once

#include "economy/upgrades/Upgradable.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Vardello {

class PlayerController;

/// One upgradable in a list, with its level, values, price and buy button. Every part is optional.
class UpgradeRow final : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> valueText;
    Ref<Text> nextValueText;
    Ref<Text> costText;
    Ref<Button> upgradeButton;

    /// The row pays from the buyer's wallet; without a buyer it only shows.
    void Setup(std::string_view title, std::shared_ptr<Upgradable> upgradable, PlayerController* buyer);
    void Refresh();

private:
    void OnCreate() override;

    CurrenciesModel* Wallet() const;

    std::shared_ptr<Upgradable> upg;
    Ref<PlayerController> player;
};

} // namespace Vardello
