#pragma once

#include "engine/render/MeshBuilder.h"
#include "foundation/Prelude.h"

/// The colours and small shapes that pickups, stations and buildings share.
namespace Vardello::Content::Trinkets {

inline constexpr Color Gold = Color::Hex(0xFFD23F);
inline constexpr Color DarkGold = Color::Hex(0xF09A1A);
inline constexpr Color Lightning = Color::Hex(0xFFF07A);
inline constexpr Color Neon = Color::Hex(0x55E6FF);
inline constexpr Color Ink = Color::Hex(0x2B2D42);
inline constexpr Color Steel = Color::Hex(0xD5DCEA);
inline constexpr Color Cream = Color::Hex(0xFFF4DE);
inline constexpr Color Wood = Color::Hex(0xB9773F);
inline constexpr Color DarkWood = Color::Hex(0x7A4626);

/// A lightning bolt in the current paint that stands upright, and faces +z.
void AddBolt(MeshBuilder& mesh, Vec3 center, float height);
/// A gold coin, flat until turned by the rotation. It changes the paint.
void AddCoin(MeshBuilder& mesh, Vec3 center, float radius, Quat rotation = {});

/// Calls the function for the left side, -1, and the right one, 1.
template <class Add>
void OnBothSides(Add add)
{
    add(-1.f);
    add(1.f);
}

} // namespace Vardello::Content::Trinkets
