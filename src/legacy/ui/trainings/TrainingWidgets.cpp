/*
 * Turns a training and its upgrade into what the small panels display: experience fill, level, pay
 * and icon. The stat widget's two entry points differ only in the fill and share the rest, where a
 * business shows its pay and any other training just its level and the experience icon. Currency
 * names and icons come from the first entry of a reward, so a reward of several currencies is
 * represented by its first.
 */
#include "legacy/ui/trainings/TrainingWidgets.h"

#include "engine/core/Strings.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/core/RawImageExtensions.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"

#include <algorithm>

namespace {

using Content::Scripts::DataModels::TrainingModel;
using Content::Scripts::DataModels::UpgradeModel;
using Content::Scripts::Utils::Price;

/// The currency of a price's first entry, or none.
std::string FirstCurrency(const Price& price)
{
    const auto values = price.Values();
    return values.empty() ? std::string() : values.front().first;
}

float ExperienceFill(const UpgradeModel& upgrade)
{
    // At the top level there is no next level to measure against, so the bar is full. Otherwise 30
    // of 120 gives 0.25, and a requirement of zero or less gives 0 instead of a division by zero.
    if (upgrade.AtMaxLevel())
        return 1;
    const float required = upgrade.RequiredExpToNextLevel();
    return required > 0 ? std::clamp(upgrade.Exp() / required, 0.f, 1.f) : 0.f;
}

} // namespace

void TrainingStatWidget::SetData(const TrainingModel& model, const UpgradeModel& upgrade, bool isBusiness)
{
    fill->SetFillAmount(ExperienceFill(upgrade));
    ShowLevelAndReward(model, upgrade, isBusiness);
}

void TrainingStatWidget::SetDataLevelUp(const TrainingModel& model, const UpgradeModel& upgrade, bool isBusiness)
{
    // Full whatever experience the upgrade holds now, where ExperienceFill could show a partly
    // filled bar.
    fill->SetFillAmount(1);
    ShowLevelAndReward(model, upgrade, isBusiness);
}

void TrainingStatWidget::ShowLevelAndReward(const TrainingModel& model, const UpgradeModel& upgrade, bool isBusiness)
{
    levelText->SetText(Engine::Compose("{0} lvl", {upgrade.Level()}));
    if (!isBusiness) {
        // The widget serves every station: a mini-game's shows its experience alone, not a business offer's pay.
        nameText->SetText("");
        value->SetText("");
        Content::Scripts::Utils::RawImageExtensions::ApplyIconByKey(*statImage, ExperienceIcon);
        return;
    }
    const Price reward = model.Reward();
    const std::string currency = FirstCurrency(reward);
    // The player reads the currency's name, not the key that the tables know it by.
    nameText->SetText(currency.empty() ? ""
                                       : Content::Scripts::Utils::LocalizationUtils::Localize("CURRENCY_" + currency));
    // At the top level there is no next pay to compare. Below it, pays formatted as 10 and 12 at
    // level 4 read "10 > 12 (5lvl)".
    if (upgrade.AtMaxLevel())
        value->SetText(reward.ToFormattedString());
    else
        value->SetText(
            Engine::Compose("{0} > {1} ({2}lvl)", {reward.ToFormattedString(),
                                                   model.NextLevelReward().ToFormattedString(), upgrade.Level() + 1}));
    Content::Scripts::Utils::RawImageExtensions::ApplyIconByKey(*statImage, currency);
}

void BusinessStatWidget::SetData(const TrainingModel& model)
{
    // Both texts show the difference, not the whole pay: a Reward of 12 against a PrevReward of 10
    // reads as +2. The icon is taken from the full reward.
    const Price gain = model.Reward() - model.PrevReward();
    Content::Scripts::Utils::RawImageExtensions::ApplyIconByKey(*iconImage, FirstCurrency(model.Reward()));
    const std::string amount = gain.ToFormattedString();
    valueText->SetText(Engine::Compose("<color=#03D470>+{0} <color=white>Income", {amount}));
    descriptionText->SetText(Engine::Compose("You now earning extra {0} from work for the same energy", {amount}));
}

void RewardWidget::SetData(const std::string& templateKey, double rewardAmount)
{
    Content::Scripts::Utils::RawImageExtensions::ApplyIconByKey(*itemIcon, templateKey);
    amount->SetText(Engine::Compose("{0}", {rewardAmount}));
}
