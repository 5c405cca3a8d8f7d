#pragma once

#include "devtools/console/DevConsole.h"

namespace Vardello::Cheats {

/// Keeps the developer console hidden and empty until RegisterCheats is called.
class CheatInitializer final : public Component {
public:
    static constexpr const char* ComboKeyVariable = "Combo Key";

    /// Looked for on its own object when not set.
    Ref<DevConsole> console;

    /// Brings the console into use, with the game's cheats. Nothing without a console.
    void RegisterCheats();

private:
    void OnCreate() override;
};

} // namespace Vardello::Cheats
