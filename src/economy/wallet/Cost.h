#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vardello {

class CurrenciesModel;

struct CurrencyAmount {
    std::string key;
    double amount = 0;

    bool operator==(const CurrencyAmount&) const = default;
};

/// How Cost::ToFormattedString writes a price.
struct CostFormatting {
    static constexpr const char* DEFAULT_PARTS_SEPARATOR = "<space=10>";
    static constexpr const char* DEFAULT_CURRENCY_ICON_SEPARATOR = " ";
    static constexpr const char* DEFAULT_BALANCE_SEPARATOR = "/";
    static constexpr const char* DEFAULT_MAX_AMOUNT_PREFIX = " (max ";
    static constexpr const char* DEFAULT_MAX_AMOUNT_SUFFIX = ")";

    static CostFormatting Default() { return {}; }

    /// Shows the wallet's balance before each amount.
    bool withBalance = false;
    bool withLeftIcon = false;
    /// Shows the cap of a currency that has one.
    bool withMaxAmount = false;
    std::string partsSeparator = DEFAULT_PARTS_SEPARATOR;
    std::string currencyIconSeparator = DEFAULT_CURRENCY_ICON_SEPARATOR;
    std::string balanceSeparator = DEFAULT_BALANCE_SEPARATOR;
    std::string maxAmountPrefix = DEFAULT_MAX_AMOUNT_PREFIX;
    std::string maxAmountSuffix = DEFAULT_MAX_AMOUNT_SUFFIX;
    std::string emptyPricePlaceholder;
};

/// A price or reward: an ordered bundle of currency amounts, in which a key may appear more than once.
class Cost {
public:
    Cost() = default;
    Cost(const CurrencyAmount& item);
    Cost(std::initializer_list<CurrencyAmount> items);

    static Cost Single(std::string key, double amount);
    static Cost Gold(double amount);
    /// The gold price base * growth^steps, computed in single precision and rounded half to even.
    static Cost GrowingGold(float base, float growth, int steps);

    /// An amount of exactly 0 is ignored.
    void Add(std::string key, double amount);
    /// Adds the other bundle's sums, one item per key.
    void Add(const Cost& other);

    /// The summed amount of a key; 0 when absent.
    double Get(std::string_view key) const;
    /// True when no key has a sum above 0.
    bool IsEmpty() const;
    /// In the order added.
    const std::vector<CurrencyAmount>& Items() const { return items; }
    /// One entry per key, in the order in which the keys first entered.
    const std::vector<CurrencyAmount>& Sums() const { return sums; }
    /// The same sums by key.
    std::map<std::string, double, std::less<>> ToDictionary() const;

    /// Rich text with an icon per currency. Balances and caps need the wallet.
    std::string ToFormattedString(const CostFormatting& formatting = {}, const CurrenciesModel* wallet = nullptr) const;
    /// Rich text of "held/needed" per currency, in whole numbers.
    std::string ToProgressString(const CurrenciesModel& wallet) const;

private:
    std::vector<CurrencyAmount> items;
    std::vector<CurrencyAmount> sums;
};

/// The left bundle's sums followed by the right one's.
Cost operator+(const Cost& left, const Cost& right);

} // namespace Vardello
