#pragma once

#include "foundation/services/SceneObjectPool.h"
#include "foundation/ui/BaseView.h"

namespace Vardello {

/// Takes a view from the pool, as the last child of the parent.
template <class View>
View& SpawnView(const Template& source, const RectTransform& parent)
{
    View& view = SceneObjectPool::Instantiate(source, parent.Object()).Get<View>();
    view.Rt().SetAnchoredPosition({});
    return view;
}

/// The same, at another size than its template's.
template <class View>
View& SpawnView(const Template& source, const RectTransform& parent, ViewSize size)
{
    View& view = SceneObjectPool::Instantiate(source, parent.Object()).Get<View>();
    view.SetSize(size);
    view.Rt().SetAnchoredPosition({});
    return view;
}

/// Returns the view, if there is one, to the pool, and forgets it.
template <class View>
void ReleaseView(Ref<View>& view)
{
    if (View* released = std::exchange(view, nullptr))
        SceneObjectPool::Destroy(released->Object());
}

/// The same for a list of views, which is left empty.
template <class View>
void ReleaseViews(std::vector<Ref<View>>& views)
{
    for (Ref<View>& view : std::exchange(views, {}))
        ReleaseView(view);
}

/// The same for grid item views, which are unbound first.
template <class View>
void UnbindAndReleaseViews(std::vector<Ref<View>>& views)
{
    for (View* view : views)
        if (view)
            view->Unbind({});
    ReleaseViews(views);
}

} // namespace Vardello
