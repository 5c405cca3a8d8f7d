/*
 * Keeps named texts and fills "{name}" placeholders from them. Both lookups, by index and by name,
 * first call BeforeLookup, where StyleContext turns its declared variables into registered ones,
 * so a declaration counts even if nobody migrated it by hand. Format asks the given contexts in
 * order through that same lookup, and Localize picks between a global callback and the main table.
 */
#include "foundation/ui/ViewContext.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "foundation/text/LocalizationUtils.h"

#include <utility>

namespace Tallomer::StyleComponents {

using namespace Engine;

std::shared_ptr<ViewVariable> ViewContext::RegisterVariable(std::string name, std::string value)
{
    // Names are not checked here: a second variable of the same name is stored too, but
    // FindVariable keeps returning the earlier one.
    return registered.emplace_back(std::make_shared<ViewVariable>(std::move(name), std::move(value)));
}

std::shared_ptr<ViewVariable> ViewContext::GetVariable(int index)
{
    BeforeLookup();
    return registered.at(index);
}

std::shared_ptr<ViewVariable> ViewContext::FindVariable(std::string_view name)
{
    BeforeLookup();
    for (const auto& variable : registered)
        if (variable->name == name)
            return variable;
    return nullptr;
}

void StyleContext::SetVariable(std::string_view key, std::string value)
{
    // The lookup makes the declared variables first, so a declared key can be set before anything
    // else has read it.
    if (const auto variable = FindVariable(key))
        variable->value.SetValue(std::move(value));
    else
        Log::Error("Key {} not exists at {}", key, Object().Name());
}

void StyleContext::MigrateVariablesAndClear()
{
    // The list is emptied before the loop because FindVariable comes back here through
    // BeforeLookup. The nested call finds nothing to do; with the list still full it would recurse
    // without end. Of two declarations with one key, the first wins.
    for (const Variable& declared : std::exchange(variables, {}))
        if (!FindVariable(declared.key))
            RegisterVariable(declared.key, declared.defaultValue);
}

namespace ViewBinding {

namespace {

struct Hooks {
    std::function<std::string(const std::string&)> localize;
};

// The raw pointer stays valid after the shared one is gone, since the context keeps its own in
// registered.
const ViewVariable* FindIn(std::span<ViewContext* const> contexts, std::string_view name)
{
    for (ViewContext* context : contexts)
        if (const auto variable = context ? context->FindVariable(name) : nullptr)
            return variable.get();
    return nullptr;
}

} // namespace

std::string Format(std::string_view text, std::span<ViewContext* const> contexts)
{
    std::string result;
    while (true) {
        const std::size_t close = text.find('}');
        if (close == text.npos)
            return result += text;
        // The nearest brace before the closing one starts the name, so with b set to 1, "{a{b}"
        // gives "{a1".
        const std::size_t open = text.rfind('{', close);
        const ViewVariable* variable =
            open == text.npos ? nullptr : FindIn(contexts, text.substr(open + 1, close - open - 1));
        // An unknown name is copied with its braces: "{x}" stays "{x}". A value goes straight to
        // the result and is not searched for placeholders itself.
        result += text.substr(0, variable ? open : close + 1);
        if (variable)
            result += variable->value.Value();
        text.remove_prefix(close + 1);
    }
}

std::string Localize(const std::string& key)
{
    const auto& callback = Global<Hooks>().localize;
    return callback ? callback(key) : Vardello::LocalizationUtils::Localize(key);
}

void SetLocalizeCallback(std::function<std::string(const std::string&)> callback)
{
    // Setting an empty function brings the main table back.
    Global<Hooks>().localize = std::move(callback);
}

} // namespace ViewBinding

} // namespace Tallomer::StyleComponents
