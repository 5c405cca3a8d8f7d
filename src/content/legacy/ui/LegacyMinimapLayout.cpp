#include "content/legacy/ui/LegacyMinimapLayout.h"

#include "content/ui/HudRegions.h"
#include "content/ui/MinimapLayout.h"
#include "content/ui/kit/Kit.h"
#include "engine/render/Texture.h"
#include "legacy/ui/world/MinimapWindow.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::Helpers::New::WorldUIMinimapItemView;
using ::Content::Scripts::UI::New::Map::MinimapView;
using ::Content::Scripts::UI::New::Map::MinimapWindow;

namespace {

constexpr float FrameSize = HudRegions::MinimapSize;
/// Below the header's bars.
constexpr float FrameTop = 150;
constexpr float IconSize = 42;
/// How far the land beyond the town reaches past the map's edges: more than half the frame's diagonal, so that the
/// frame stays full while the player walks the town's edge at the centre of the map.
constexpr float BeyondReach = FrameSize;

/// The map's own picture lies over the ground that its icon gives, and the icons over both.
Template MinimapViewTemplate(std::shared_ptr<Texture> picture)
{
    return Template("LegacyMinimapView", [picture = std::move(picture)](SceneObject& root) {
        // The window moves the map and the icons each by itself, so the icons are not the map's children.
        Node view = Node(root).Size(FrameSize);
        auto& minimap = root.Add<MinimapView>();
        Node map = AddNode(view, "Map");
        minimap.map = map;
        AddImage(map, "Beyond", Looks::Flat(Tones::Night.dark)).Stretch(-BeyondReach);
        minimap.mapIcon = AddImage(map, "Ground", {}).Stretch();
        AddImage(map, "Picture", Sprite(picture)).Stretch();
        minimap.minimapElementsRoot = AddNode(view, "Elements");
    });
}

Template MinimapItemViewTemplate()
{
    return Template("LegacyMinimapItemView", [](SceneObject& root) {
        Node(root).Size(IconSize);
        auto& view = root.Add<WorldUIMinimapItemView>();
        Node content = AddNode(Node(root), "Content").Size(IconSize);
        view.content = content;
        view.icon = AddIcon(content, {}, IconSize);
    });
}

} // namespace

MinimapWindow& AddLegacyMinimapWindow(SceneObject& parent, std::shared_ptr<Texture> picture)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyMinimapWindow", &parent);
    // The live game's frame, in the other upper corner, over the labels over the world as the rest of the HUD is: a
    // talk bubble or a popup steps aside from it, and a health bar comes down below it.
    const auto [frame, viewport] = AddMinimapFrame(MakeScreen(root, Order::Hud + 20));
    frame.At(Align::UpperLeft, Space::Margin, -FrameTop);
    auto& window = root.Add<MinimapWindow>();
    window.minimapRoot = AddNode(viewport, "Root");
    window.minimapViewTemplate = MinimapViewTemplate(std::move(picture));
    window.minimapItemViewTemplate = MinimapItemViewTemplate();
    root.SetActive(true);
    return window;
}

} // namespace Vardello::Content::Legacy
