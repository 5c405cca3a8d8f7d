#pragma once

namespace Vardello::Cheats {

/// What the cheat menu needs of the bot, which fills Service<IAutoplaySwitch>.
class IAutoplaySwitch {
public:
    virtual bool IsRunning() const = 0;
    virtual void Toggle() = 0;

protected:
    ~IAutoplaySwitch() = default;
};

} // namespace Vardello::Cheats
