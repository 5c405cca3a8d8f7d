#pragma once

#include "engine/ui/Image.h"
#include "foundation/Prelude.h"

#include <map>
#include <string>

namespace Vardello::Utils {

namespace RawImageExtensions {

/// Shows the icon of that key. An unknown key is logged as an error, and clears the picture.
void ApplyIconByKey(Image& target, std::string_view key);

} // namespace RawImageExtensions

/// A named set of sprites, apart from the shared icon tables.
struct SpriteAtlas {
    std::string name;
    std::map<std::string, Sprite, std::less<>> sprites;
};

namespace SpriteAtlasUtils {

/// An empty sprite without an atlas or a name, and, with a logged error, for an unknown name.
Sprite GetSprite(const SpriteAtlas* atlas, std::string_view spriteName);
bool HasSprite(const SpriteAtlas* atlas, std::string_view spriteName);

} // namespace SpriteAtlasUtils

} // namespace Vardello::Utils

namespace Vardello {
namespace RawImageExtensions = Utils::RawImageExtensions;
namespace SpriteAtlasUtils = Utils::SpriteAtlasUtils;
using Utils::SpriteAtlas;
} // namespace Vardello
