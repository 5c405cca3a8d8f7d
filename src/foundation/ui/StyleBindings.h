#pragma once

#include "engine/core/Log.h"
#include "foundation/ui/Style.h"
#include "foundation/ui/ViewContext.h"

namespace Tallomer::StyleComponents {

/// While it is enabled, keeps a style applied: again whenever a variable that went into it changes.
class StyleApplicatorBase : public Engine::Component {
public:
    Engine::Ref<Style> target;

    void Apply();

private:
    virtual std::string CurrentStyleName() const = 0;
    void OnEnable() override;
};

/// Applies the variant that a variable names.
class StyleApplicator : public StyleApplicatorBase {
public:
    std::shared_ptr<ViewVariable> source;

private:
    std::string CurrentStyleName() const override { return source ? source->value.Value() : std::string(); }
};

/// Applies one fixed variant.
class DefaultStyleApplicator : public StyleApplicatorBase {
public:
    std::string styleName = "Default";

private:
    std::string CurrentStyleName() const override { return styleName; }
};

namespace Adapters {

/// Turns a variable that names a variant into that variant's value.
template <class TResult>
class StyleAdapterBase : public Engine::Component {
public:
    std::shared_ptr<ViewVariable> styleName;
    std::shared_ptr<const StyleAsset<TResult>> styleAsset;
    /// What Adapt gives, with a logged error, without an asset or for an unknown name.
    TResult defaultValue{};

    /// A running reaction follows the variable.
    TResult Adapt() const
    {
        if (!styleAsset) {
            Engine::Log::Error("No style asset at '{}'", Object().Name());
            return defaultValue;
        }
        const std::string name = styleName ? styleName->value.Value() : std::string();
        const std::optional<TResult> value = styleAsset->Find(name);
        if (!value)
            Engine::Log::Error("No style with name '{}' in '{}' style asset at '{}'", name, styleAsset->name,
                               Object().Name());
        return value.value_or(defaultValue);
    }
};

using BoolStyleAdapter = StyleAdapterBase<bool>;
using TextStyleAdapter = StyleAdapterBase<std::string>;

} // namespace Adapters

} // namespace Tallomer::StyleComponents
