#include "engine/scripting/Humanize.h"

#include <cctype>

namespace Engine::Scripting {

namespace {

bool IsUpper(char c)
{
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

bool IsLower(char c)
{
    return std::islower(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// Whether a new word begins at i: after a lower-case letter or a digit before a capital, at the last capital of a
/// run of them ("HTTPServer"), and before the digits that follow a letter.
bool StartsWord(std::string_view name, std::size_t i)
{
    const char before = name[i - 1];
    const char here = name[i];
    if (IsUpper(here) && (IsLower(before) || IsDigit(before)))
        return true;
    if (IsUpper(here) && IsUpper(before) && i + 1 < name.size() && IsLower(name[i + 1]))
        return true;
    return IsDigit(here) && (IsUpper(before) || IsLower(before));
}

} // namespace

std::string Humanize(std::string_view name)
{
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i] == '_' || name[i] == '-' ? ' ' : name[i];
        if (c == ' ') {
            if (!words.empty() && words.back() != ' ')
                words += ' ';
            continue;
        }
        if (i > 0 && !words.empty() && words.back() != ' ' && StartsWord(name, i))
            words += ' ';
        const bool first = words.empty() || words.back() == ' ';
        words += first ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    }
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

} // namespace Engine::Scripting
