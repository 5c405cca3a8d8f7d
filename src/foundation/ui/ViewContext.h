#pragma once

#include "engine/reactive/Atom.h"
#include "engine/scene/SceneObject.h"

#include <span>
#include <string>
#include <vector>

namespace Tallomer::StyleComponents {

/// A named text that views can follow.
struct ViewVariable {
    ViewVariable(std::string name, std::string initial) : name(std::move(name)), value(std::move(initial)) {}

    std::string name;
    Engine::Atom<std::string> value;
};

/// The variables that the texts of a view are filled from.
class ViewContext : public Engine::Component {
public:
    std::shared_ptr<ViewVariable> RegisterVariable(std::string name, std::string value);
    virtual int VariablesCount() const { return static_cast<int>(registered.size()); }
    /// Throws for an index out of range.
    std::shared_ptr<ViewVariable> GetVariable(int index);
    /// Null when there is none of that name.
    std::shared_ptr<ViewVariable> FindVariable(std::string_view name);

private:
    /// The last chance to register variables before one is looked up.
    virtual void BeforeLookup() {}

    std::vector<std::shared_ptr<ViewVariable>> registered;
};

/// A view context whose variables are declared with it, and made when the first is looked up.
class StyleContext : public ViewContext {
public:
    struct Variable {
        std::string key;
        std::string defaultValue;
    };

    /// Those not made yet. One whose key the context already has is dropped.
    std::vector<Variable> variables;

    int VariablesCount() const override { return ViewContext::VariablesCount() + static_cast<int>(variables.size()); }
    /// An unknown key is logged as an error.
    void SetVariable(std::string_view key, std::string value);
    bool CanMigrateVariablesAndClear() const { return !variables.empty(); }
    /// Makes the declared variables now.
    void MigrateVariablesAndClear();

private:
    void BeforeLookup() override { MigrateVariablesAndClear(); }
};

namespace ViewBinding {

/// Fills each "{name}" from the first context that has the variable; missing contexts are skipped. A running reaction
/// follows the variables that were used.
std::string Format(std::string_view text, std::span<ViewContext* const> contexts);
/// The text of a key: from the callback if one is set, else from the main table.
std::string Localize(const std::string& key);
void SetLocalizeCallback(std::function<std::string(const std::string& key)> callback);

} // namespace ViewBinding

} // namespace Tallomer::StyleComponents
