#include "content/scenes/PrototypeScene.h"

#include "prototype/ActionSimulator.h"
#include "prototype/SimplePrototypeScene.h"

namespace Vardello::Content {

void BuildPrototypeScene(SceneObject& root)
{
    root.AddChild("ActionSimulator").Add<Prototype::ActionSimulator>();
    root.AddChild("PrototypeScene").Add<Prototype::SimplePrototypeScene>();
}

} // namespace Vardello::Content
