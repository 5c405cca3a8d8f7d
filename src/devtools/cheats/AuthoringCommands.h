#pragma once

namespace Vardello {
class DevConsole;
}

namespace Vardello::Cheats {

/// Adds the actions of those who make the game's content: the combo randomiser, a spawner's test spawn and the
/// position log. Call it after RegisterCheats, whose "Combo Key" the randomiser reads.
void RegisterAuthoringCommands(DevConsole& console);

} // namespace Vardello::Cheats
