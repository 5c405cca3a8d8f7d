/*
 * Holds one account per currency key and keeps each amount within its limits both when it is read
 * and when it is written. The constructor opens the known currencies with their terms, and adding
 * to an unknown key opens one without a cap. Spending first asks CanSpend and then subtracts
 * through Add, which stores the new amount before it tells the listeners.
 */
#include "economy/wallet/CurrenciesModel.h"

#include "combat/Balance/Balance.h"
#include "combat/Balance/ComboBalance.h"
#include "combat/combos/ComboNames.h"
#include "economy/wallet/ComboRarityExtensions.h"

#include <cmath>

namespace Vardello {

namespace {

/// Applied on reading too, since the save file may hold anything.
double Limited(double amount, int cap)
{
    // NaN is caught first because comparisons with it are false, so clamping might let it through.
    // With a cap of 200, 250 becomes 200 and -5 becomes 0; without a cap, infinity becomes the
    // largest finite number.
    return std::isnan(amount) ? 0 : Clamp(amount, 0.0, cap > 0 ? cap : std::numeric_limits<double>::max());
}

} // namespace

double CurrenciesModel::Account::Amount() const
{
    return Limited(cell.Value(), maxAmount);
}

void CurrenciesModel::Account::SetAmount(double value)
{
    cell.SetValue(Limited(value, maxAmount));
}

CurrenciesModel::CurrenciesModel(int initialGold)
{
    using enum CurrencyRarity;
    // Gold and the jokers come before the loop over all fixed names, because the first opening of
    // a key settles its terms. In the other order the jokers would end up without rarity or cap.
    Open(CurrencyNames::GOLD, initialGold, None, CurrencyBalance::NoCap);
    for (const CurrencyRarity rarity : {Common, Rare, Epic, Legendary, Street}) {
        const std::string key = CurrencyNames::GetJokerKey(rarity);
        Open(key, 0, rarity, Balance::JokerBalance::GetMaxAmount(key));
    }
    for (const std::string& key : CurrencyNames::GetNames())
        if (key != CurrencyNames::NONE)
            Open(key, 0, None, CurrencyBalance::NoCap);
    for (const std::string& comboKey : ComboNames::GetNames()) {
        // The two kinds of rarity number their members alike.
        const auto rarity =
            ComboRarityExtensions::ToCurrencyRarity(Balance::ComboBalance::GetComboRarityByKey(comboKey));
        if (comboKey != ComboNames::NONE)
            Open(CurrencyNames::GetShardKey(comboKey), 0, rarity, CurrencyBalance::NoCap);
    }
}

double CurrenciesModel::Get(std::string_view key) const
{
    return GetFull(key).amount;
}

CurrencyBalance CurrenciesModel::GetFull(std::string_view key) const
{
    // Reading an unknown key opens no account.
    const auto entry = balances.find(key);
    if (entry == balances.end())
        return {};
    const Account& account = entry->second;
    return {account.Amount(), account.rarity, account.maxAmount};
}

void CurrenciesModel::Add(const std::string& key, double amount, CurrencyRarity rarity)
{
    Account& account = Open(key, 0, rarity, CurrencyBalance::NoCap);
    // Whatever passes a limit is lost: 190 plus 20 under a cap of 200 leaves 200, and 10 less 30
    // leaves 0. Add does not test whether the currency suffices; that is left to Spend.
    account.SetAmount(account.Amount() + amount);
    if (amount != 0)
        OnChanged.Raise(key);
}

void CurrenciesModel::Add(const Cost& bundle)
{
    if (bundle.IsEmpty())
        return;
    // The limits apply after each item, so order matters: at a cap of 200, +10 and then -5 ends at
    // 195, not at 200.
    for (const auto& [key, amount] : bundle.Items()) {
        Add(key, amount);
        OnChanged.Raise(key);
    }
}

bool CurrenciesModel::CanSpend(std::string_view key, double amount) const
{
    return amount <= 0 || amount <= Get(key);
}

bool CurrenciesModel::CanSpend(const Cost& bundle) const
{
    if (bundle.IsEmpty())
        return true;
    // A negative item is no discount, so the bundle's own sums will not do.
    Cost due;
    // Items of 50 and -30 gold demand 50, although their sum is 20.
    for (const auto& [key, amount] : bundle.Items())
        if (amount > 0)
            due.Add(key, amount);
    return std::ranges::all_of(due.Sums(), [this](const CurrencyAmount& sum) { return CanSpend(sum.key, sum.amount); });
}

bool CurrenciesModel::Spend(const std::string& key, double amount)
{
    if (!CanSpend(key, amount))
        return false;
    // Without this test, spending -10 would add 10.
    if (amount > 0)
        Add(key, -amount);
    return true;
}

bool CurrenciesModel::Spend(const Cost& bundle)
{
    if (bundle.IsEmpty())
        return true;
    // The totals are checked before anything is taken. With 50 held, two items of 30 would each
    // pass alone, and the second would fail after the first was paid.
    if (!CanSpend(bundle))
        return false;
    for (const auto& [key, amount] : bundle.Items()) {
        if (amount > 0) {
            Spend(key, amount);
            OnChanged.Raise(key);
        }
    }
    return true;
}

// An existing account keeps its rarity and cap, whatever is passed. The reference stays valid when
// further accounts open, since a map does not move its nodes.
CurrenciesModel::Account& CurrenciesModel::Open(const std::string& key, double initial, CurrencyRarity rarity,
                                                int maxAmount)
{
    auto entry = balances.find(key);
    if (entry == balances.end())
        entry = balances.emplace(key, Account{Savable<double>(key, initial), rarity, maxAmount}).first;
    return entry->second;
}

bool CurrenciesModelExtensions::TrySpend(CurrenciesModel* wallet, const std::optional<Cost>& cost)
{
    return wallet && (!cost || wallet->Spend(*cost));
}

} // namespace Vardello
