#pragma once

#include "legacy/ui/AWindow.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Content::Scripts::UI::Helpers::New {

/// The pooled views of a window's records, one bound to each record, in the records' order.
template <class View, class Data>
class WorldLabelViews {
public:
    using TemplateSelector = std::function<Engine::Template(const std::shared_ptr<Data>&)>;

    const std::vector<Engine::Ref<View>>& All() const { return views; }
    /// The view bound to the record, or none while it has none.
    const View* Of(const std::shared_ptr<Data>& record) const
    {
        const auto found = std::find_if(views.begin(), views.end(), [&record](const View* view) {
            return record && view && view->Data() == record;
        });
        return found == views.end() ? nullptr : found->Get();
    }
    /// Binds a view of its template to each record under the parent, reusing the views already bound; a pool keeps
    /// so many views of each template ready. A new view waits far off the screen until it is first placed.
    void Bind(const std::vector<std::shared_ptr<Data>>& records, const TemplateSelector& templateOf,
              Engine::RectTransform& parent, int poolSize)
    {
        constexpr float OffScreen = 9999;
        AWindow::UpdateListBaseViews<View, std::shared_ptr<Data>>(records, views, templateOf, parent, poolSize,
                                                                  OffScreen);
    }
    /// Gives every view back to the pool.
    void Clear() { AWindow::ClearListViews(views); }

private:
    std::vector<Engine::Ref<View>> views;
};

} // namespace Content::Scripts::UI::Helpers::New
