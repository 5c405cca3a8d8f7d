#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

/// A set of the 32 layers: bit n stands for layer n.
using LayerMask = std::uint32_t;

/// Layers sort scene objects for cameras and physics queries. A name gets its number on first use.
namespace Layers {

inline constexpr int Default = 0;
inline constexpr int Ui = 1;
inline constexpr LayerMask All = ~LayerMask{0};

/// The layer of that name; "Default" and "UI" always exist. Throws when all 32 are taken.
int Named(std::string_view name);
LayerMask Mask(std::initializer_list<std::string_view> names);

constexpr LayerMask Bit(int layer)
{
    return LayerMask{1} << layer;
}

constexpr bool Contains(LayerMask mask, int layer)
{
    return (mask & Bit(layer)) != 0;
}

} // namespace Layers

} // namespace Engine
