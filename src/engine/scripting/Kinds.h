#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scripting/Location.h"
#include "engine/scripting/Property.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Engine::Scripting {

// The kinds of value that the engine's properties give. Weapons, shields and skills are kinds that the code which
// defines them adds, as PropertyGet of its own type.
using PropertyGetDecimal = PropertyGet<double>;
using PropertyGetInteger = PropertyGet<int>;
using PropertyGetBool = PropertyGet<bool>;
using PropertyGetString = PropertyGet<std::string>;
using PropertyGetColor = PropertyGet<Color>;
using PropertyGetSprite = PropertyGet<Sprite>;
using PropertyGetAudio = PropertyGet<AudioClipPtr>;
/// The object is valid for the call that asked for it; keep a Ref to hold it longer.
using PropertyGetGameObject = PropertyGet<SceneObject*>;
using PropertyGetDirection = PropertyGet<Vec3>;
using PropertyGetLocation = PropertyGet<Location>;

/// How a value of a built-in kind reads in a title.
std::string ToText(double value);
std::string ToText(int value);
std::string ToText(bool value);
std::string ToText(const std::string& value);
std::string ToText(const Color& value);
std::string ToText(const Sprite& value);
std::string ToText(const AudioClipPtr& value);
std::string ToText(const SceneObject* value);
std::string ToText(Vec3 value);
std::string ToText(const Location& value);

} // namespace Engine::Scripting
