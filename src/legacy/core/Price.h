#pragma once

#include "foundation/core/OrderedDictionary.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Content::Scripts::Utils {

/// The options of a price's rich text.
struct PriceFormatting {
    static constexpr const char* DEFAULT_PARTS_SEPARATOR = "<space=10>";
    static constexpr const char* DEFAULT_CURRENCY_ICON_SEPARATOR = "";
    static constexpr const char* DEFAULT_BALANCE_SEPARATOR = "/";

    /// The current balance and a separator before each amount.
    bool withBalance = false;
    /// The currency icon before the amount instead of after it.
    bool withLeftIcon = false;
    // Composite format texts without arguments: "{{" and "}}" stand for braces. None gives the default.
    std::optional<std::string> partsSeparator = DEFAULT_PARTS_SEPARATOR;
    std::optional<std::string> currencyIconSeparator = DEFAULT_CURRENCY_ICON_SEPARATOR;
    std::optional<std::string> balanceSeparator = DEFAULT_BALANCE_SEPARATOR;
    std::optional<std::string> emptyPricePlaceholder = "";

    /// The plain options.
    static PriceFormatting Default() { return {}; }
};

/// Amounts, one per currency key, in the order in which the currencies were first added; a currency is never
/// removed. Arithmetic makes new prices and adds a missing currency with 0.
class Price {
public:
    /// A currency with its amount, and what gives the player's balance of a currency.
    using Pair = std::pair<std::string, double>;
    using BalanceFunction = std::function<double(const std::string&)>;

    /// A price of no currency, or of one.
    Price() = default;
    Price(std::string currency, double amount);
    /// Throws std::invalid_argument for a currency that repeats.
    explicit Price(const std::vector<Pair>& pairs);
    Price(std::initializer_list<Pair> pairs) : Price(std::vector<Pair>(pairs)) {}

    /// The player's balance of a currency, for renderings with balances; -1 for every key until the root sets it.
    static const BalanceFunction& BalanceProvider();
    static void SetBalanceProvider(BalanceFunction provider);

    /// Throws std::out_of_range for a currency that the price lacks.
    double operator[](const std::string& currency) const { return price.at(currency); }
    /// Adds the currency at the end when it is new.
    double& operator[](const std::string& currency) { return price[currency]; }
    std::vector<std::string> Currencies() const;
    std::vector<Pair> Values() const;
    auto begin() const { return price.begin(); }
    auto end() const { return price.end(); }

    /// Rounds every amount in place, ties to even, and returns this price.
    Price& Round();
    /// The rich text: each amount with the sprite tag of its currency. Throws std::runtime_error for a separator or
    /// placeholder that holds a format item.
    std::string ToFormattedString(const PriceFormatting& formatting = PriceFormatting::Default()) const;

    /// Sums and differences, currency by currency; a number changes every amount, a factor scales it.
    Price operator+(const Price& other) const { return Combine(other, 1); }
    Price operator-(const Price& other) const { return Combine(other, -1); }
    Price operator+(const Pair& pair) const { return Combine(Price(pair.first, pair.second), 1); }
    Price operator-(const Pair& pair) const { return Combine(Price(pair.first, pair.second), -1); }
    Price operator+(double amount) const
    {
        return Map([amount](double value) { return value + amount; });
    }
    Price operator-(double amount) const
    {
        return Map([amount](double value) { return value - amount; });
    }
    Price operator*(double factor) const
    {
        return Map([factor](double value) { return value * factor; });
    }
    /// Multiplies by the reciprocal, so that 0 gives infinite amounts, and NaN for amounts of 0.
    Price operator/(double divisor) const { return *this * (1 / divisor); }
    /// The same currencies, each with amounts that differ by no more than the smallest positive double.
    bool operator==(const Price& other) const;

    /// Identity: true only for the very same price, not for an equal copy.
    bool Equals(const Price& other) const { return this == &other; }
    std::size_t GetHashCode() const { return std::hash<const void*>()(this); }

private:
    Price Combine(const Price& other, double sign) const;
    Price Map(const std::function<double(double)>& change) const;

    Vardello::OrderedDictionary<std::string, double> price;
};

} // namespace Content::Scripts::Utils
