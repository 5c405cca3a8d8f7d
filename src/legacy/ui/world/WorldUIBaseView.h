#pragma once

#include "legacy/ui/BaseView.h"
#include "legacy/ui/world/WorldUIBaseData.h"

#include <memory>

namespace Content::Scripts::UI::Helpers::New {

/// The base of a label that follows a world object: bound to its record, it redraws through reactions on the view
/// lifetime, each of which reads the current Data when it runs.
template <class T>
class WorldUIBaseView : public BaseView<std::shared_ptr<T>> {
public:
    /// Added to the record's position before it is projected; zero for kinds that sit on the point itself.
    Engine::Vec3 offset{};

    Engine::Vec3 Offset() const { return offset; }

    void UpdateData(std::shared_ptr<T> record) override
    {
        BaseView<std::shared_ptr<T>>::UpdateData(std::move(record));
        OnUpdateData();
    }

protected:
    /// Builds the view's reactions on ViewLifetime.
    virtual void OnUpdateData() = 0;
};

} // namespace Content::Scripts::UI::Helpers::New
