/*
 * Finds sprites by name, in the shared icon tables for images and in a given atlas otherwise, and
 * logs names that lead nowhere.
 */
#include "foundation/text/IconUtils.h"

#include "engine/ui/Icons.h"

namespace Vardello::Utils {

void RawImageExtensions::ApplyIconByKey(Image& target, std::string_view key)
{
    const Sprite icon = Icons::Find(key);
    if (!icon)
        Log::Error("[Icons] Sprite '{}' not found for '{}'", key, target.Object().Path());
    target.SetSprite(icon);
}

Sprite SpriteAtlasUtils::GetSprite(const SpriteAtlas* atlas, std::string_view spriteName)
{
    // HasSprite has ruled out a null atlas and an absent name, so the iterator can be
    // dereferenced.
    if (HasSprite(atlas, spriteName))
        return atlas->sprites.find(spriteName)->second;
    // A null atlas or an empty name counts as nothing asked for and is not logged.
    if (atlas && !spriteName.empty())
        Log::Error("[SpriteAtlasUtils] Sprite '{}' not found in atlas '{}'!", spriteName, atlas->name);
    return {};
}

bool SpriteAtlasUtils::HasSprite(const SpriteAtlas* atlas, std::string_view spriteName)
{
    return atlas && !spriteName.empty() && atlas->sprites.contains(spriteName);
}

} // namespace Vardello::Utils
