/*
 * Loads text tables from the texts asset folder into one map nested by locale, table and key, and
 * looks texts up in the selected locale. Initialise fills the map once, and Loaded calls it before
 * handing out the state, so Find, SelectLocale and Locales work without an earlier call.
 * SelectedLocale, IsInitialised and OnLocaleChanged read the same shared state without loading
 * anything. Format needs no tables: it fills placeholders in the text it is given, with Resolve
 * choosing the argument for each.
 */
#include "engine/core/Localisation.h"

#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <map>

namespace Engine::Localisation {

namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;
using Table = ByName<std::string>;

struct State {
    ByName<ByName<Table>> locales;
    std::string selected = "en";
    Event<> onLocaleChanged;
    bool initialised = false;
};

std::vector<std::string> Subfolders(const std::string& assetPath)
{
    std::vector<std::string> names;
    // A missing folder sets this instead of throwing, and the loop then has nothing to visit.
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Folder() / assetPath, absent))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    return names;
}

Table LoadTable(const std::string& assetPath)
{
    Table table;
    for (const AssetNode& file : Assets::LoadFolder(assetPath))
        for (const AssetNode& text : file.Members())
            if (!table.emplace(text.Key(), text.As<std::string>()).second)
                text.Fail("this key is also in another file of the table");
    return table;
}

State& Loaded()
{
    Initialise();
    return Global<State>();
}

const Argument* Resolve(std::string_view placeholder, std::span<const Argument> arguments)
{
    // A number counts as a position only: "{2}" with two arguments finds nothing, even if one is
    // named 2.
    if (const auto index = ParseInteger(placeholder))
        return *index >= 0 && *index < std::ssize(arguments) ? &arguments[*index] : nullptr;
    const auto named = std::ranges::find(arguments, placeholder, &Argument::name);
    // An empty placeholder would match the first unnamed argument, so "{}" is refused and stays as
    // written.
    return placeholder.empty() || named == arguments.end() ? nullptr : &*named;
}

} // namespace

void Initialise()
{
    State& state = Global<State>();
    if (state.initialised)
        return;
    for (const std::string& locale : Subfolders("texts"))
        for (const std::string& table : Subfolders("texts/" + locale))
            state.locales[locale][table] = LoadTable("texts/" + locale + "/" + table);
    // Set last, so a load that throws is tried again by the next call.
    state.initialised = true;
}

bool IsInitialised()
{
    return Global<State>().initialised;
}

std::vector<std::string> Locales()
{
    std::vector<std::string> codes;
    for (const auto& [code, tables] : Loaded().locales)
        codes.push_back(code);
    return codes;
}

const std::string& SelectedLocale()
{
    return Global<State>().selected;
}

bool SelectLocale(std::string_view code)
{
    State& state = Loaded();
    if (!state.locales.contains(code))
        return false;
    if (std::exchange(state.selected, code) != code)
        state.onLocaleChanged.Raise();
    return true;
}

Event<>& OnLocaleChanged()
{
    return Global<State>().onLocaleChanged;
}

std::optional<std::string> Find(std::string_view table, std::string_view key)
{
    const State& state = Loaded();
    const auto locale = state.locales.find(state.selected);
    if (locale == state.locales.end())
        return std::nullopt;
    const auto texts = locale->second.find(table);
    if (texts == locale->second.end())
        return std::nullopt;
    const auto text = texts->second.find(key);
    return text == texts->second.end() ? std::nullopt : std::optional(text->second);
}

std::string Format(std::string_view text, std::span<const Argument> arguments)
{
    std::string result;
    while (!text.empty()) {
        const std::size_t close = text.front() == '{' ? text.find('}') : text.npos;
        if (const Argument* argument = close == text.npos ? nullptr : Resolve(text.substr(1, close - 1), arguments)) {
            // The value goes straight to the result, so braces inside it are never taken for
            // placeholders.
            result += argument->value;
            text.remove_prefix(close + 1);
        } else {
            // "{{0}}" finds no argument called "{0", so it gives one brace for two, then 0, then
            // one brace: "{0}".
            result += text.front();
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

} // namespace Engine::Localisation
