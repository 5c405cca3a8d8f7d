#pragma once

namespace Vardello {

/// What a building needs of the window in which it is used. The window fills Service<IBuildingWindow<Building>>.
template <class Building>
class IBuildingWindow {
public:
    virtual bool IsOpenForBuilding() const = 0;
    virtual void OpenFor(Building& building) = 0;
    /// Does nothing when the window is not open.
    virtual void CloseForBuilding() = 0;

protected:
    ~IBuildingWindow() = default;
};

} // namespace Vardello
