#pragma once

#include "foundation/Prelude.h"

namespace Vardello {
class DevConsole;
}

/// The sandbox's developer tools: a console whose buttons run the commands of the sandbox's components.
namespace Vardello::Content {

/// A console under the root, in use at once, opened with the backquote key.
DevConsole& AddSandboxConsole(SceneObject& root);
/// The greybox builders, the animation rigs, the drop system, the damage texts, the prompts, the time controller and
/// the synthesised sounds, each command a button of the console.
void AddSandboxWorkshop(SceneObject& root, DevConsole& console);

} // namespace Vardello::Content
