/*
 * Changes currency amounts within the bounds of zero and a stat-driven cap, and pays prices out of
 * them. The wallet's operations end in a child's AddCurrency or SubtractCurrency, which write the
 * amount into the saved record first and then, if asked, request the save, so the save sees the
 * new amount. Payments check the whole price before the first subtraction.
 */
#include "legacy/models/simple/CurrenciesModel.h"

#include "legacy/core/UserDataService.h"
#include "legacy/models/balance/Balance.h"

#include <cmath>

namespace Content::Scripts::DataModels {

namespace {

void RequestSave(bool requestSaveData)
{
    if (requestSaveData)
        IUserDataService::SaveThroughSlot();
}

// True means the caller must stop. NaN fails the comparison too, so it is refused like a negative
// number.
bool RefuseNegative(double value)
{
    if (value >= 0)
        return false;
    Engine::Log::Info("value must be non negative");
    return true;
}

} // namespace

CurrencyModel::CurrencyModel(Engine::Lifetime lifetime, std::shared_ptr<const CurrencyEntry> entry,
                             std::shared_ptr<CurrencyData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)),
      stats(lifetime, Stats::StatParametersUtils::GetBoostOutputType),
      amount(lifetime, [this] { return Data().Amount->Value(); }),
      maxAmount(lifetime, [this] { return stats.GetValue(StatParameters::MaxAmount); })
{
}

void CurrencyModel::OnInitialize()
{
    ChildModel::OnInitialize();
    Balance::RegisterBaseStats(stats, Lifetime(), Balance::Balance::Currencies::GetCurrenciesBaseStats(Key()));
}

bool CurrencyModel::HasMaxAmount() const
{
    const double cap = MaxAmount();
    // NaN differs from 0, so it needs a test of its own.
    return cap != 0 && !std::isnan(cap);
}

void CurrencyModel::AddCurrency(double value, bool requestSaveData)
{
    if (RefuseNegative(value))
        return;
    const double current = Amount();
    // Only the room left is added: with a cap of 100 and 90 held, adding 25 becomes 10. With 120
    // held the room is negative, so the inner max makes it 0 and the surplus is kept rather than
    // cut to the cap.
    if (HasMaxAmount() && MaxAmount() < current + value)
        value = std::min(value, std::max(0.0, MaxAmount() - current));
    Data().Amount->SetValue(current + value);
    RequestSave(requestSaveData);
}

void CurrencyModel::SubtractCurrency(double value, bool requestSaveData)
{
    if (RefuseNegative(value) || value == 0)
        return;
    Data().Amount->SetValue(std::max(0.0, Amount() - value));
    RequestSave(requestSaveData);
}

CurrenciesModel::CurrenciesModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<CurrencyEntry>> config,
                                 GameData& data)
    : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.Currencies->Lookup())
{
}

void CurrenciesModel::ConfigureData(const CurrencyEntry& childEntry, CurrencyData& childData, bool created)
{
    if (created)
        childData.Amount->SetValue(childEntry.initialValue);
    // Spending stops at 0, so a saved debt is damage; it would keep every price out of reach.
    else if (childData.Amount->Value() < 0)
        childData.Amount->SetValue(0);
}

bool CurrenciesModel::HasEnough(const Utils::Price& price) const
{
    for (const auto& [currency, amount] : price)
        if (!(amount <= Get(currency).Amount()))
            return false;
    return true;
}

void CurrenciesModel::Waste(const Utils::Price& price)
{
    // Checked for the whole price up front, so a shortage in the last currency cannot leave the
    // earlier ones already spent.
    if (!HasEnough(price))
        return;
    for (const auto& [currency, amount] : price.Values())
        Get(currency).SubtractCurrency(amount, true);
}

void CurrenciesModel::PayForLevel(const Utils::Price& price, DataVariants::UserDataVal<std::int32_t>& level)
{
    Waste(price);
    level.SetValue(level.Value() + 1);
    RequestSave(true);
}

void CurrenciesModel::AddForAll(const Utils::Price& price)
{
    for (const auto& [currency, amount] : price.Values())
        if (const auto child = TryGet(currency))
            child->AddCurrency(amount, true);
}

void CurrenciesModel::AddForAll(double amount)
{
    // The loop runs over a copy, so a reaction to a changed amount that alters the children cannot
    // invalidate it.
    for (const auto& child : std::vector(Values()))
        child->AddCurrency(amount, true);
}

} // namespace Content::Scripts::DataModels
