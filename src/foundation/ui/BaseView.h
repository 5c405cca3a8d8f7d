#pragma once

#include "foundation/ui/ViewSize.h"

#include <any>
#include <optional>

namespace Vardello::Utils::UI::Views {

/// A small piece of a window that shows one record, made from a template while the game runs.
class BaseView : public UiComponent {
public:
    /// The size last given to it; before that, Fixed at the size delta that it has when first asked.
    const ViewSize& Size();
    /// Also resets its scale and rotation.
    void SetSize(ViewSize value);
    void SetSize(int width, int height) { SetSize(ViewSize::Fixed(Vec2(width, height))); }
    /// The width and height that its size stands for.
    Vec2 SizeDelta() { return Size().Resolve(&Rt()); }

private:
    std::optional<ViewSize> size;
};

/// How a scroll grid hands records to the views in its cells.
class IGridItemView {
public:
    /// Called once the view is in place. If it throws, the grid logs that and leaves the cell empty.
    virtual void Bind(const std::any& data) = 0;
    /// Called before the view goes back to the pool; data is empty for a cell past the records.
    virtual void Unbind(const std::any& data) = 0;

protected:
    ~IGridItemView() = default;
};

/// The base of a grid's view of records of exactly one type, the element type of the list that fills the grid.
template <class Record>
class GridItemView : public BaseView, public IGridItemView {
public:
    void Bind(const std::any& data) final { OnBind(std::any_cast<const Record&>(data)); }
    void Unbind(const std::any& /*data*/) final { OnUnbind(); }

private:
    virtual void OnBind(const Record& record) = 0;
    virtual void OnUnbind() {}
};

/// A spacer, or an empty cell at the end of a grid.
class EmptyView : public BaseView, public IGridItemView {
public:
    void Bind(const std::any& /*data*/) override {}
    void Unbind(const std::any& /*data*/) override {}
};

} // namespace Vardello::Utils::UI::Views

namespace Vardello {
using Utils::UI::Views::BaseView;
using Utils::UI::Views::EmptyView;
using Utils::UI::Views::GridItemView;
using Utils::UI::Views::IGridItemView;
} // namespace Vardello
