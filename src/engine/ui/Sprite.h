#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <variant>

namespace Engine {

class Texture;

/// A rounded rectangle that is drawn sharp at any size. Lengths are in canvas units.
struct Box {
    /// A radius that makes a pill or a circle of any size.
    static constexpr float Round = 1e6f;

    float radius = 0;
    /// The face's gradient.
    Color top = Colors::White;
    Color bottom = top;
    /// Lies inside the rectangle; around a clear face it makes a ring.
    float outline = 0;
    Color outlineColor = Colors::Black;
    /// The height of a lip under the face that makes it look thick; a negative one lies above, and sinks the face.
    float depth = 0;
    Color depthColor = Colors::Black;
    /// The opacity of a shine across the top.
    float gloss = 0;
    /// How far the edge fades inwards, for a glow.
    float softness = 0;
    Color shadowColor = Colors::Clear;
    float shadowDrop = 0;
    float shadowBlur = 0;

    bool operator==(const Box&) const = default;
};

/// An entry of the icon tables; see Icons.
struct IconId {
    int index = 0;
    bool operator==(const IconId&) const = default;
};

/// A part of a texture; (0, 0) is the first pixel of its first row, and is drawn at the lower left.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
    bool operator==(const TextureRegion&) const = default;
};

/// What an image shows: an icon, a box or a part of a texture. Cheap to copy, and empty by default.
class Sprite {
public:
    Sprite() = default;
    Sprite(IconId icon) : picture(icon) {}
    Sprite(const Box& box) : picture(box) {}
    explicit Sprite(std::shared_ptr<Texture> texture, Rect uv = {0, 0, 1, 1})
    {
        if (texture)
            picture = TextureRegion{std::move(texture), uv};
    }

    explicit operator bool() const { return picture.index() != 0; }
    bool operator==(const Sprite&) const = default;

    /// The IconId, Box or TextureRegion; null when it is of another kind.
    template <class Kind>
    const Kind* As() const
    {
        return std::get_if<Kind>(&picture);
    }

private:
    std::variant<std::monostate, IconId, Box, TextureRegion> picture;
};

} // namespace Engine
