/*
 * Fills the numbered placeholders of a text with arguments. Compose eats the format from the
 * front, ParsePlaceholder judges what stands between braces, and the chosen argument's Format
 * renders it. Braces that name no argument stay in the text as they are.
 */
#include "engine/core/Strings.h"

namespace Engine {

namespace {

/// The argument of a placeholder's inside ("0" or "1:F1"), and the pattern after its colon.
struct Placeholder {
    std::size_t index = 0;
    std::string_view pattern;
};

std::optional<Placeholder> ParsePlaceholder(std::string_view inside)
{
    const std::size_t colon = inside.find(':');
    const std::string_view number = Trim(inside.substr(0, colon));
    // Six digits at most keep stoul from overflowing.
    if (number.empty() || number.find_first_not_of("0123456789") != number.npos || number.size() > 6)
        return std::nullopt;
    return Placeholder{std::stoul(std::string(number)), colon == inside.npos ? "" : inside.substr(colon + 1)};
}

} // namespace

// A text ignores the pattern; numbers pass it on to FormatNumber.
std::string ComposeArgument::Format(std::string_view pattern) const
{
    return std::visit(
        [pattern](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>)
                return held;
            else if constexpr (std::is_same_v<Held, long long>)
                // An integer's own text keeps every digit, where a double's shortest would turn to an exponent.
                return pattern.empty() ? std::to_string(held) : FormatNumber(static_cast<double>(held), pattern);
            else
                return FormatNumber(held, pattern);
        },
        value);
}

std::string Compose(std::string_view format, std::initializer_list<ComposeArgument> arguments)
{
    std::string result;
    while (!format.empty()) {
        // Doubled braces must be tested before placeholders: "{{0}}" then comes out as "{0}" and
        // not as an argument.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format.front();
            format.remove_prefix(2);
            continue;
        }
        // For "{1:F1}" close is 5, so the four characters between the braces are parsed.
        const std::size_t close = format.front() == '{' ? format.find('}') : format.npos;
        const auto placeholder = close == format.npos ? std::nullopt : ParsePlaceholder(format.substr(1, close - 1));
        if (placeholder && placeholder->index < arguments.size()) {
            result += arguments.begin()[placeholder->index].Format(placeholder->pattern);
            format.remove_prefix(close + 1);
        } else {
            // Only one character is copied, so a placeholder further on is still found: in "{x
            // {0}" the first brace stays and {0} is filled.
            result += format.front();
            format.remove_prefix(1);
        }
    }
    return result;
}

} // namespace Engine
