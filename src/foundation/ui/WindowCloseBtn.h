#pragma once

#include "foundation/ui/SimWindowBase.h"

namespace Vardello::Utils {

/// Beside a Button: a click closes the window, unless that is constant.
class WindowCloseBtn : public Component {
public:
    /// The nearest window at or above the button when empty.
    Ref<SimWindowBase> targetWindow;

private:
    void OnCreate() override;
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::WindowCloseBtn;
}
