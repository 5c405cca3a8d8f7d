#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "legacy/ui/ILifetimeScope.h"
#include "legacy/ui/LazyLifetime.h"

namespace Content::Scripts::UI::Helpers::New {

/// What the window helpers need of any view to give it back to the pool that it came from.
class IOriginalTemplateHolder {
public:
    /// The template that the view was picked from; empty before SetTemplate.
    virtual const Engine::Template& OriginalTemplate() const = 0;
    virtual void SetTemplate(Engine::Template source) = 0;

protected:
    ~IOriginalTemplateHolder() = default;
};

/// The base of the older screens' child views: holds the item shown, the template it came from, and the lifetime of
/// the current binding, which ends when the view is disabled or destroyed, or bound to an item again.
template <class T>
class BaseView : public Engine::UiComponent, public IOriginalTemplateHolder, public ILifetimeScope {
public:
    using DataType = T;

    /// The lifetime of the current binding, made on the first read after the last one ended.
    Engine::Lifetime ViewLifetime() { return lifetime.Get(); }
    Engine::Lifetime GetLifetime() override { return ViewLifetime(); }

    const Engine::Template& OriginalTemplate() const override { return originalTemplate; }
    void SetTemplate(Engine::Template source) override { originalTemplate = std::move(source); }

    const T& Data() const { return data; }
    /// Ends the bindings of the previous item, so that a view reused in place never shows two, and stores the item.
    virtual void UpdateData(T item)
    {
        lifetime.Dispose();
        data = std::move(item);
    }

protected:
    void OnDisable() override { lifetime.Dispose(); }
    void OnDestroy() override { lifetime.Dispose(); }

private:
    LazyLifetime lifetime;
    Engine::Template originalTemplate;
    T data{};
};

} // namespace Content::Scripts::UI::Helpers::New
