#pragma once

#include "engine/core/Assets.h"
#include "legacy/melee/MeleeTypes.h"

#include <array>
#include <span>
#include <string_view>

namespace Melee {

/// How the module's enumerations are written in JSON: by their names, in the order of their values.
template <class E>
struct Names;

/// The names of each of the module's enumerations.
template <>
struct Names<MeleeKey> {
    static constexpr std::array<std::string_view, 8> values{"A", "B", "C", "D", "E", "F", "G", "H"};
};
template <>
struct Names<MeleeMode> {
    static constexpr std::array<std::string_view, 2> values{"Tap", "Charge"};
};
template <>
struct Names<MeleeExecute> {
    static constexpr std::array<std::string_view, 2> values{"InOrder", "AnyTime"};
};
template <>
struct Names<MeleeDirection> {
    static constexpr std::array<std::string_view, 7> values{"None",      "Left",    "Right",    "Forward",
                                                            "Backwards", "Upwards", "Downwards"};
};
template <>
struct Names<MeleeMotion> {
    static constexpr std::array<std::string_view, 3> values{"None", "RootMotion", "MotionWarp"};
};
template <>
struct Names<MeleeStrikers> {
    static constexpr std::array<std::string_view, 3> values{"All", "None", "ById"};
};

/// The member as one of the enumeration's names, or the fallback when it is absent.
template <class E>
E ReadEnum(const Engine::AssetNode& parent, std::string_view member, E fallback)
{
    const auto node = parent.Find(member);
    return node ? static_cast<E>(node->IndexIn(std::span<const std::string_view>(Names<E>::values))) : fallback;
}

} // namespace Melee
