#pragma once

#include "engine/input/Inputs.h"
#include "foundation/Prelude.h"

namespace Vardello {

/// A developer tool that draws itself over the game with the functions of Gui.h, while it is enabled.
class DevOverlay : public Component {
protected:
    void OnEnable() override;

private:
    virtual bool IsShown() const { return true; }
    /// Once a frame, after the camera has moved; DebugLines drawn here show in the same frame.
    virtual void Draw() = 0;
};

/// An overlay that a key switches on and off. It starts off.
template <class Self, Key SwitchKey>
class SwitchedOverlay : public DevOverlay {
public:
    static bool& Enabled() { return Global<bool, Self>(); }

private:
    /// Every frame, whether it is on or off.
    virtual void Track() {}

    bool IsShown() const final { return Enabled(); }

    void OnUpdate() final
    {
        if (Inputs::WasPressed(SwitchKey))
            Enabled() = !Enabled();
        Track();
    }
};

} // namespace Vardello
