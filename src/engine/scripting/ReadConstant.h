#pragma once

#include "engine/scripting/Kinds.h"

namespace Engine {
class AssetNode;
}

namespace Engine::Scripting {

/// A value of one of the engine's kinds as JSON writes it: a number, true or false, a text, a colour "#RRGGBB[AA]",
/// an icon's key, a sound as an array of tones, three numbers for a direction, and a location as
/// {"position": [x, y, z], "rotation": [x, y, z] in degrees}, either of which may be left out.
template <class T>
T ReadConstant(const AssetNode& node);

template <>
Sprite ReadConstant(const AssetNode& node);
template <>
AudioClipPtr ReadConstant(const AssetNode& node);
template <>
Location ReadConstant(const AssetNode& node);

} // namespace Engine::Scripting
