#pragma once

#include "content/town/TownPlan.h"
#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"

#include <span>

namespace Vardello::Content {

/// What a prop is drawn with.
struct PropKit {
    MeshBuilder& mesh;
    const Palette& palette;
    RandomStream& random;

    /// One of the district's bright colours.
    Color AnyColor() const { return palette.awnings[random.Range(0, static_cast<int>(palette.awnings.size()))]; }
};

/// A kind of scenery. It is drawn standing on the origin, with its front towards -z.
struct Prop {
    std::string_view kind;
    /// The x and z size of the box that blocks walking; zero for what is walked over or under.
    Vec2 footprint;
    float height = 0;
    void (*draw)(const PropKit& kit) = nullptr;

    float Radius() const { return std::max(footprint.x, footprint.y) / 2; }
};

/// Null for an unknown kind.
const Prop* FindProp(std::string_view kind);

/// The catalogue, by family.
std::span<const Prop> GardenProps();
std::span<const Prop> StreetProps();
std::span<const Prop> MonumentProps();

namespace PropColors {
inline constexpr Color Wood = Color::Hex(0xA9703F);
inline constexpr Color Iron = Color::Hex(0x3A3852);
inline constexpr Color Steel = Color::Hex(0xAEB6CC);
inline constexpr Color Stone = Color::Hex(0xB4AEBE);
inline constexpr Color Glass = Color::Hex(0x2F4470);
inline constexpr Color Red = Color::Hex(0xE0453C);
inline constexpr Color Gold = Color::Hex(0xF5BE3A);
inline constexpr Color Flame = Color::Hex(0xFFD98A);
} // namespace PropColors

} // namespace Vardello::Content
