#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace Vardello {

/// A screen of the game, on the root object of its canvas. It is closed, open, or open but hidden; unless it is open
/// and shown its object is inactive. Each hook runs after the flag and the visibility have changed.
class SimWindowBase : public UiComponent {
public:
    bool IsOpen() const { return isOpen; }
    /// A constant window opens itself on its first frame, and closes only by force.
    virtual bool IsConstant() const { return false; }
    /// Whether a ScreenCover lies right under it, so that the play behind it is out of sight and reach while it is
    /// open.
    bool CoversPlay() const;
    /// Stores the window in its Service slot; SimWindow does it.
    virtual void RegisterService() = 0;

    /// Does nothing to an open window, even a hidden one.
    virtual void Open();
    void Close(bool force = false);
    /// Take an open window off the screen, and put it back; it stays open.
    void Hide();
    void Unhide();

    /// An owner that ends at the next close, just before OnClose: for the subscriptions and tasks of one opening.
    Scope& WhileOpen() { return openScope; }

protected:
    /// An override of either calls this one first.
    void OnCreate() override;
    void OnStart() override;

    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnUnhide() {}

private:
    void SetVisualState(bool visible);
    void TellPlayCoverWatcher() const;

    bool isOpen = false;
    Scope openScope;
};

/// The base of a window that fills the slot of its own class: `class ShopWindow : public SimWindow<ShopWindow>`.
template <class Window>
class SimWindow : public SimWindowBase {
public:
    void RegisterService() override { Service<Window>::Set(static_cast<Window*>(this)); }
};

/// Opens the scene's window of that class, if it has one.
template <class Window>
void OpenWindow()
{
    if (Window* window = Service<Window>::Get())
        window->Open();
}

} // namespace Vardello
