#pragma once

#include "legacy/ui/AWindow.h"

namespace Content::Scripts::UI::Helpers::New {

/// Beside a button inside a window: a click closes that window.
class WindowCloseBtn : public Engine::Component {
public:
    /// The nearest window at or above the button when left empty.
    Engine::Ref<AWindow> targetWindow;

    /// Closes targetWindow with Close.
    void OnClick();

private:
    void OnCreate() override;
};

} // namespace Content::Scripts::UI::Helpers::New
