#pragma once

#include "foundation/ui/PooledViews.h"

#include <vector>

namespace Engine {
class Camera;
}

// What the windows that pin views to the world have in common.
namespace Vardello {

/// The camera that the overlays follow; null in a scene without a MainCamera.
const Camera* OverlayCamera();

/// Where a world point, moved by so many pixels, lies in the space of a rectangle on a screen canvas. A point behind
/// the camera lies far off the screen.
Vec2 WorldToOverlay(const Camera& camera, const RectTransform& root, Vec3 point, Vec2 pixelOffset = {});

/// A view that follows one thing of the world across the screen.
template <class Subject>
class IWorldViewElement {
public:
    virtual void Bind(Subject& subject) = 0;
    /// Places the view, which is a child of the root and anchored to its middle.
    virtual void Tick(const Camera& camera, const RectTransform& root) = 0;
    virtual void Unbind() = 0;

protected:
    ~IWorldViewElement() = default;
};

/// One pooled view for each subject, in order of arrival. View is a BaseView and an IWorldViewElement of the subject.
template <class Subject, class View>
class WorldViews {
public:
    /// Null for a subject without a view.
    View* Find(const Subject& subject) const
    {
        const auto entry = std::ranges::find(entries, &subject, &Entry::Key);
        return entry == entries.end() ? nullptr : entry->view.Get();
    }

    /// False for a subject that already has a view.
    bool Add(Subject& subject, const Template& source, const RectTransform& root)
    {
        if (Find(subject))
            return false;
        View& view = SpawnView<View>(source, root);
        entries.push_back({&subject, &view});
        view.Bind(subject);
        return true;
    }

    /// False for a subject without a view.
    bool Remove(const Subject& subject)
    {
        return RemoveWhere([&subject](const Entry& entry) { return entry.Key() == &subject; });
    }

    void Clear()
    {
        RemoveWhere([](const Entry&) { return true; });
    }

    /// Calls the function with each subject and its view; it must not add or remove any.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const Entry& entry : entries)
            if (entry.subject && entry.view)
                visit(*entry.subject, *entry.view);
    }

    /// Places every view, after dropping those whose subject was destroyed without notice.
    void Tick(const RectTransform& root)
    {
        RemoveWhere([](const Entry& entry) { return !entry.subject || !entry.view; });
        if (const Camera* camera = OverlayCamera())
            for (const Entry& entry : entries)
                entry.view->Tick(*camera, root);
    }

private:
    struct Entry {
        Ref<Subject> subject;
        Ref<View> view;

        const Subject* Key() const { return subject; }
    };

    template <class Predicate>
    bool RemoveWhere(Predicate matches)
    {
        const auto release = [&matches](Entry& entry) {
            if (!matches(entry))
                return false;
            if (entry.view)
                entry.view->Unbind();
            ReleaseView(entry.view);
            return true;
        };
        return std::erase_if(entries, release) > 0;
    }

    std::vector<Entry> entries;
};

} // namespace Vardello
