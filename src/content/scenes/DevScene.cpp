#include "content/scenes/DevScene.h"

#include "content/ui/kit/Kit.h"
#include "devtools/console/DevConsole.h"
#include "engine/ui/Canvas.h"
#include "foundation/util/DebugSystem.h"

namespace Vardello::Content {

namespace {

void AddDebugLabels(SceneObject& tools)
{
    SceneObject& labels = tools.AddChild("DebugLabels");
    Kit::MakeScreen(labels, Kit::Order::Curtain);
    labels.Add<DebugSystemRunner>().targetCanvas = labels.Get<Canvas>();
}

} // namespace

void AddDeveloperTools(SceneObject& root)
{
    SceneObject& tools = root.AddChild("DeveloperTools");
    tools.AddChild("Console").Add<DevConsole>().Initialise();
    AddDebugLabels(tools);
}

} // namespace Vardello::Content
