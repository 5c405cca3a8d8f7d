/*
 * Shows one upgradable and lets the buyer purchase its next level. Setup stores the upgradable and
 * the buyer, and Refresh writes every label from them. A successful purchase calls Refresh again,
 * so the row moves on to the new level by itself.
 */
#include "ui/screens/upgrades/UpgradeRow.h"

#include "combat/units/PlayerController.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/LocalizationUtils.h"

namespace Vardello {

using LocalizationUtils::Localize;

namespace {

void Write(Text* label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

std::string PriceText(const std::optional<Cost>& cost)
{
    if (!cost || cost->Items().empty())
        return "—";
    std::vector<std::string> parts;
    // Amounts of 50 and 3 in two currencies give two parts, each an amount followed by its key.
    for (const auto& [key, amount] : cost->Items())
        parts.push_back(fmt::format("{} {}", amount, key));
    return Join(parts, "  ");
}

} // namespace

void UpgradeRow::OnCreate()
{
    if (upgradeButton)
        upgradeButton->OnClick.Subscribe(*this, [this] {
            // The upgradable and wallet are read at the click, so this one subscription also
            // serves whatever a later Setup assigns.
            if (CurrenciesModelExtensions::TryUpgrade(Wallet(), upg.get()))
                Refresh();
        });
}

void UpgradeRow::Setup(std::string_view title, std::shared_ptr<Upgradable> upgradable, PlayerController* buyer)
{
    upg = std::move(upgradable);
    player = buyer;
    Write(nameText, title);
    Refresh();
}

void UpgradeRow::Refresh()
{
    if (!upg)
        return;
    const auto valueAt = [this](int level) { return FormatNumber(upg->ValueAt(level), "0.##"); };
    Write(levelText, Localize("UPGRADE_ROW_LEVEL", upg->Level()));
    Write(valueText, Localize("UPGRADE_ROW_NOW", valueAt(upg->Level())));
    // The value of the next level is asked for only when there is one.
    Write(nextValueText,
          upg->IsMaxed() ? Localize("UPGRADE_ROW_MAX") : Localize("UPGRADE_ROW_NEXT", valueAt(upg->Level() + 1)));
    Write(costText, PriceText(upg->NextCost()));
    if (upgradeButton)
        upgradeButton->SetInteractable(upg->CanUpgrade(Wallet()));
}

CurrenciesModel* UpgradeRow::Wallet() const
{
    return player ? player->wallet.get() : nullptr;
}

} // namespace Vardello
