#include "content/legacy/ui/LegacyMinimapLayout.h"

#include "content/ui/HudRegions.h"
#include "content/ui/MinimapLayout.h"
#include "content/ui/kit/Kit.h"
#include "legacy/ui/world/MinimapWindow.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::Helpers::New::WorldUIMinimapItemView;
using ::Content::Scripts::UI::New::Map::MinimapView;
using ::Content::Scripts::UI::New::Map::MinimapWindow;

namespace {

/// Below the header's coin counter, which spans the top of the screen's middle.
constexpr float FrameTop = 150;
constexpr float IconSize = 40;

} // namespace

Template LegacyMinimapViewTemplate()
{
    return Template("LegacyMinimapView", [](SceneObject& root) {
        Node view = Node(root).Stretch();
        auto& minimap = root.Add<MinimapView>();
        // The window sizes, scales and moves the picture; the icons are placed around the frame's centre.
        Node map = AddImage(view, "Map", Looks::Flat(Tones::Night.dark)).At(Align::MiddleCenter);
        minimap.map = map;
        minimap.mapIcon = AddIcon(map, {}, 0).Named("Picture").Stretch();
        minimap.minimapElementsRoot = AddNode(view, "Icons").Size(0).At(Align::MiddleCenter);
    });
}

Template LegacyMinimapItemViewTemplate()
{
    return Template("LegacyMinimapItemView", [](SceneObject& root) {
        Node(root).Size(IconSize).At(Align::MiddleCenter);
        auto& view = root.Add<WorldUIMinimapItemView>();
        Node content = AddNode(Node(root), "Content").Size(IconSize).At(Align::MiddleCenter);
        view.content = content;
        view.icon = AddIcon(content, {}, IconSize).Named("Icon");
    });
}

MinimapWindow& AddLegacyMinimapWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyMinimapWindow", &parent);
    const auto [frame, viewport] = AddMinimapFrame(MakeScreen(root, Order::Hud + 20));
    frame.At(Align::UpperLeft, HudRegions::MinimapMargin, -FrameTop);
    auto& window = root.Add<MinimapWindow>();
    window.minimapRoot = viewport;
    window.minimapViewTemplate = LegacyMinimapViewTemplate();
    window.minimapItemViewTemplate = LegacyMinimapItemViewTemplate();
    root.SetActive(true);
    return window;
}

} // namespace Vardello::Content::Legacy
