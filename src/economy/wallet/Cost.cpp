/*
 * Keeps a price or reward as two lists that grow together: the items as they were added, and one
 * running sum per key. The constructors, the factories and the sum operator all end in the Add
 * that takes a key, which is the only place that changes either list. Totals and texts are read
 * from the sums.
 */
#include "economy/wallet/Cost.h"

#include "economy/wallet/CurrenciesModel.h"
#include "engine/core/Strings.h"
#include "foundation/text/FormatUtils.h"

#include <algorithm>
#include <cmath>

namespace Vardello {

namespace {

std::string IconTag(std::string_view key)
{
    return fmt::format("<sprite name={}>", key);
}

// Builds the text from the inside out: the amount, the balance before it, the cap after it, and
// the icon last. With the default separators, a price of 50 with 30 held and a cap of 200 reads
// "30/50 (max 200)" beside its icon.
std::string FormatPart(const CurrencyAmount& part, const CostFormatting& formatting, const CurrenciesModel* wallet)
{
    std::string text = Utils::FormatUtils::Format(part.amount, -1);
    if (wallet) {
        const CurrencyBalance balance = wallet->GetFull(part.key);
        if (formatting.withBalance)
            text = Utils::FormatUtils::Format(balance.amount, -1) + formatting.balanceSeparator + text;
        if (formatting.withMaxAmount && balance.maxAmount > 0)
            text += formatting.maxAmountPrefix + std::to_string(balance.maxAmount) + formatting.maxAmountSuffix;
    }
    return formatting.withLeftIcon ? IconTag(part.key) + formatting.currencyIconSeparator + text
                                   : text + formatting.currencyIconSeparator + IconTag(part.key);
}

} // namespace

Cost::Cost(const CurrencyAmount& item)
{
    Add(item.key, item.amount);
}

Cost::Cost(std::initializer_list<CurrencyAmount> items)
{
    for (const CurrencyAmount& item : items)
        Add(item.key, item.amount);
}

Cost Cost::Single(std::string key, double amount)
{
    return CurrencyAmount{std::move(key), amount};
}

Cost Cost::Gold(double amount)
{
    return Single(CurrencyNames::GOLD, amount);
}

// With no steps the price is the rounded base. A base of 5 with growth 2.5 gives 12.5 after one
// step, which becomes 12.
Cost Cost::GrowingGold(float base, float growth, int steps)
{
    return Gold(RoundToInt(base * std::pow(growth, static_cast<float>(steps))));
}

void Cost::Add(std::string key, double amount)
{
    if (amount == 0)
        return;
    // A sum that cancels out stays in the list at 0, so the key keeps its place in the order.
    if (const auto sum = std::ranges::find(sums, key, &CurrencyAmount::key); sum != sums.end())
        sum->amount += amount;
    else
        sums.push_back({key, amount});
    // The key is moved only here, after the sums have been searched and given their copy.
    items.push_back({std::move(key), amount});
}

// Items of the other bundle that share a key arrive netted: 50 and -20 gold become a single item
// of 30.
void Cost::Add(const Cost& other)
{
    // A copy, since the other bundle may be this one.
    for (CurrencyAmount& sum : std::vector(other.sums))
        Add(std::move(sum.key), sum.amount);
}

double Cost::Get(std::string_view key) const
{
    const auto sum = std::ranges::find(sums, key, &CurrencyAmount::key);
    return sum == sums.end() ? 0 : sum->amount;
}

std::map<std::string, double, std::less<>> Cost::ToDictionary() const
{
    std::map<std::string, double, std::less<>> byKey;
    for (const CurrencyAmount& sum : sums)
        byKey.emplace(sum.key, sum.amount);
    return byKey;
}

bool Cost::IsEmpty() const
{
    // Amounts that cancel out, or are all negative, count as empty too.
    return std::ranges::none_of(sums, [](const CurrencyAmount& sum) { return sum.amount > 0; });
}

std::string Cost::ToFormattedString(const CostFormatting& formatting, const CurrenciesModel* wallet) const
{
    if (sums.empty())
        return formatting.emptyPricePlaceholder;
    std::vector<std::string> parts;
    for (const CurrencyAmount& sum : sums)
        parts.push_back(FormatPart(sum, formatting, wallet));
    return Join(parts, formatting.partsSeparator);
}

std::string Cost::ToProgressString(const CurrenciesModel& wallet) const
{
    if (IsEmpty())
        return {};
    std::vector<std::string> parts;
    for (const auto& [key, amount] : sums)
        parts.push_back(fmt::format("{} {}/{}", IconTag(key), TruncateToInt(wallet.Get(key)), TruncateToInt(amount)));
    return Join(parts, CostFormatting::DEFAULT_PARTS_SEPARATOR);
}

Cost operator+(const Cost& left, const Cost& right)
{
    Cost total;
    total.Add(left);
    total.Add(right);
    return total;
}

} // namespace Vardello
