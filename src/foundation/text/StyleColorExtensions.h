#pragma once

#include "foundation/ui/StyleAsset.h"

namespace Vardello::Utils::StyleColorExtensions {

/// The text inside a colour tag of that style; unchanged without an asset or for an unknown key.
std::string WrapColor(const ColorStyleAsset* asset, std::string_view key, std::string_view text);

} // namespace Vardello::Utils::StyleColorExtensions

namespace Vardello {
namespace StyleColorExtensions = Utils::StyleColorExtensions;
}
