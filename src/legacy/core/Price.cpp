/*
 * Keeps a price as an insertion-ordered dictionary of amounts by currency and renders it as rich
 * text. The arithmetic operators of the header end in Combine or Map, which work on a copy, while
 * Round changes the price in place. Rendering with balances calls a single function shared by all
 * prices, which has to be set before the real balances can appear.
 */
#include "legacy/core/Price.h"

#include "engine/core/Global.h"
#include "legacy/core/MathExtension.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Content::Scripts::Utils {

namespace {

// Starts with a callable function, because ToFormattedString calls it without checking for an
// empty one.
struct Provider {
    Price::BalanceFunction function = [](const std::string&) { return -1.0; };
};

/// A composite format text with no arguments: doubled braces stand for one, any other brace is a format item.
void AppendComposite(std::string& text, const std::optional<std::string>& format, const char* fallback)
{
    // A missing format takes the fallback, whereas a present but empty one appends nothing.
    const std::string_view source = format ? std::string_view(*format) : std::string_view(fallback);
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char character = source[i];
        if (character == '{' || character == '}') {
            // Looks one character ahead: "{{0}}" gives "{0}", while "{0}" or a lone brace at the
            // end throws.
            if (i + 1 >= source.size() || source[i + 1] != character)
                throw std::runtime_error("Input string was not in a correct format.");
            ++i;
        }
        text += character;
    }
}

void AppendIcon(std::string& text, const std::string& currency)
{
    text += "<sprite name=";
    text += currency;
    text += ">";
}

} // namespace

Price::Price(std::string currency, double amount)
{
    price.insert(std::move(currency), amount);
}

Price::Price(const std::vector<Pair>& pairs)
{
    // A repeated currency is refused rather than summed, since insert reports false for a key it
    // already holds.
    for (const auto& [currency, amount] : pairs)
        if (!price.insert(currency, amount))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + currency);
}

const Price::BalanceFunction& Price::BalanceProvider()
{
    return Engine::Global<Provider>().function;
}

void Price::SetBalanceProvider(BalanceFunction provider)
{
    Engine::Global<Provider>().function = std::move(provider);
}

std::vector<std::string> Price::Currencies() const
{
    std::vector<std::string> currencies;
    for (const auto& [currency, amount] : price)
        currencies.push_back(currency);
    return currencies;
}

std::vector<Price::Pair> Price::Values() const
{
    return {price.begin(), price.end()};
}

Price& Price::Round()
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    for (auto& [currency, amount] : price)
        amount = std::nearbyint(amount);
    return *this;
}

// With both flags set, a part reads icon, icon separator, balance, balance separator, amount; with
// neither, amount, icon separator, icon. The parts separator stands only between parts, never
// before the first or after the last.
std::string Price::ToFormattedString(const PriceFormatting& formatting) const
{
    std::string text;
    if (price.empty()) {
        AppendComposite(text, formatting.emptyPricePlaceholder, "");
        return text;
    }
    bool first = true;
    for (const auto& [currency, amount] : price) {
        if (!std::exchange(first, false))
            AppendComposite(text, formatting.partsSeparator, PriceFormatting::DEFAULT_PARTS_SEPARATOR);
        if (formatting.withLeftIcon) {
            AppendIcon(text, currency);
            AppendComposite(text, formatting.currencyIconSeparator, PriceFormatting::DEFAULT_CURRENCY_ICON_SEPARATOR);
        }
        if (formatting.withBalance) {
            text += Extensions::MathExtension::Format(BalanceProvider()(currency));
            AppendComposite(text, formatting.balanceSeparator, PriceFormatting::DEFAULT_BALANCE_SEPARATOR);
        }
        text += Extensions::MathExtension::Format(amount);
        if (!formatting.withLeftIcon) {
            AppendComposite(text, formatting.currencyIconSeparator, PriceFormatting::DEFAULT_CURRENCY_ICON_SEPARATOR);
            AppendIcon(text, currency);
        }
    }
    return text;
}

bool Price::operator==(const Price& other) const
{
    if (price.size() != other.price.size())
        return false;
    // With equal sizes and unique keys, looking up one side's currencies in the other is enough,
    // and their order plays no part. The tolerance is practically exact: 0.1 + 0.2 and 0.3 differ
    // by about 5.6e-17 and count as different.
    for (const auto& [currency, amount] : price) {
        const double* theirs = other.price.find(currency);
        // Not "difference <= tolerance", so that two NaN amounts compare equal.
        if (!theirs || std::abs(amount - *theirs) > std::numeric_limits<double>::denorm_min())
            return false;
    }
    return true;
}

Price Price::Combine(const Price& other, double sign) const
{
    // Starting from a copy keeps this price's currencies first, followed by those only the other
    // has. Gold 5 minus gems 3 gives gold 5, gems -3.
    Price result(*this);
    for (const auto& [currency, amount] : other.price)
        result.price[currency] += sign * amount;
    return result;
}

Price Price::Map(const std::function<double(double)>& change) const
{
    Price result(*this);
    for (auto& [currency, amount] : result.price)
        amount = change(amount);
    return result;
}

} // namespace Content::Scripts::Utils
