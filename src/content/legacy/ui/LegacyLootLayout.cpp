/*
 * Builds the label of a pickup and the window that holds such labels. The window function passes
 * the label's template to the world-label helper, and the template's function wires the view's
 * icon and amount to empty nodes, since neither has content at build time.
 */
#include "content/legacy/ui/LegacyLootLayout.h"

#include "content/legacy/ui/LegacyWorldLabels.h"
#include "content/ui/kit/Kit.h"
#include "legacy/ui/world/WorldLootWindow.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::New::WorldLootWindow;
using ::Content::Scripts::UI::New::WorldUILootView;

Template LegacyLootViewTemplate()
{
    return Template("LegacyLootView", [](SceneObject& root) {
        auto& view = Node(root).Add<WorldUILootView>();
        Node label = Node(root).AsRow(4).FitWidth().Height(64);
        view.icon = AddIcon(label, {}, 64);
        view.amount = AddLabel(label, {}, Type::Outlined(40)).Named("Amount");
    });
}

WorldLootWindow& AddLegacyLootWindow(SceneObject& parent)
{
    // The order is 20 above that of the health bars' canvas, which uses WorldOverlay + 20.
    return AddLegacyWorldLabels<WorldLootWindow>(parent, "LegacyLootWindow", Order::WorldOverlay + 40,
                                                 LegacyLootViewTemplate(), false);
}

} // namespace Vardello::Content::Legacy
