#pragma once

namespace Vardello::UI {

/// What the HUD's developer button needs of the cheat window, which fills Service<ICheatMenu>.
class ICheatMenu {
public:
    virtual void Toggle() = 0;

protected:
    ~ICheatMenu() = default;
};

} // namespace Vardello::UI
