#pragma once

#include "foundation/Prelude.h"

/// Shows floating damage and messages over the world, through the pool in use.
namespace Vardello::Prototype::DamageTextSpawner {

/// The amount in red, from the anchor's position, or 1.8 above the origin without one.
void FlyOffDamage(Vec3 origin, float amount, const SceneObject* anchor = nullptr);
/// A message in the colour if one is given, wrapping at its width when allowed.
void FlyOffMessage(Vec3 origin, std::string message, std::optional<Color> color = {},
                   const SceneObject* anchor = nullptr, bool allowWrap = false);

} // namespace Vardello::Prototype::DamageTextSpawner
