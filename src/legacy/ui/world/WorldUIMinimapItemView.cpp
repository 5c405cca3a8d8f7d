/*
 * Keeps a minimap icon's tint, picture and scale in step with its record through three separate
 * reactions, so a change of scale alone does not apply the picture again.
 */
#include "legacy/ui/world/WorldUIMinimapItemView.h"

#include "engine/reactive/Reaction.h"
#include "foundation/text/IconUtils.h"

namespace Content::Scripts::UI::Helpers::New {

void WorldUIMinimapItemView::OnUpdateData()
{
    Engine::React(ViewLifetime(), [this] {
        const std::string& key = Data()->MapItemKey.Value();
        // Without a style, or when it has no color for the key, the icon is white.
        const std::optional<Engine::Color> color = iconColorStyle ? iconColorStyle->Find(key) : std::nullopt;
        icon->SetColor(color.value_or(Engine::Colors::White));
    });
    Engine::React(ViewLifetime(),
                  [this] { Vardello::Utils::RawImageExtensions::ApplyIconByKey(*icon, Data()->MapItemKey.Value()); });
    Engine::React(ViewLifetime(), [this] { content->Object().SetLocalScale(Data()->Scale.Value()); });
}

} // namespace Content::Scripts::UI::Helpers::New
