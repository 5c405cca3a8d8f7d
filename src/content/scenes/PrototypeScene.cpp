/*
 * Sets up the action simulator, then the scene of primitive shapes, then a console whose one
 * command here calls the simulator by reference, so the simulator must outlive that button.
 */
#include "content/scenes/PrototypeScene.h"

#include "content/prototype/SandboxTools.h"
#include "devtools/console/DevConsole.h"
#include "prototype/ActionSimulator.h"
#include "prototype/SimplePrototypeScene.h"

namespace Vardello::Content {

void BuildPrototypeScene(SceneObject& root)
{
    auto& simulator = root.AddChild("ActionSimulator").Add<Prototype::ActionSimulator>();
    root.AddChild("PrototypeScene").Add<Prototype::SimplePrototypeScene>();
    AddSandboxConsole(root).RegisterAction("TransactionContents", [&simulator] { simulator.TransactionContents(); });
}

} // namespace Vardello::Content
