#pragma once

#include "legacy/ui/BaseView.h"

namespace Content::Scripts::UI::Helpers {

/// A view whose subclass builds the bindings of each item it is given, on the view's lifetime.
template <class T>
class ModelBasedView : public New::BaseView<T> {
public:
    void UpdateData(T item) override
    {
        New::BaseView<T>::UpdateData(std::move(item));
        OnUpdateData();
    }

protected:
    /// Sets what never changes for Data, then builds its reactions on ViewLifetime.
    virtual void OnUpdateData() = 0;
};

} // namespace Content::Scripts::UI::Helpers
