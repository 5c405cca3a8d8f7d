#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Gl.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

enum class TextureFormat {
    /// Four bytes a pixel, with straight alpha.
    Rgba,
    /// One byte a pixel; it reads as white with that alpha.
    Alpha,
};
enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

/// A picture kept in memory; what has changed is uploaded when it is next drawn. Row 0 is the bottom one, at v = 0.
class Texture {
public:
    /// Every byte starts as 0.
    explicit Texture(Vec2i size, TextureFormat format = TextureFormat::Rgba);

    /// A picture painted by a function of each pixel's centre, from (0, 0) to (1, 1).
    static std::shared_ptr<Texture> Paint(Vec2i size, const std::function<Color(Vec2 uv)>& colorAt);
    /// A picture for a camera to draw to (Camera::target). It has no pixels in memory, and is clear until drawn to.
    static std::shared_ptr<Texture> RenderTarget(Vec2i size);

    Vec2i Size() const { return size; }
    TextureFormat Format() const { return format; }
    bool IsRenderTarget() const { return renderTarget; }

    /// Both throw for a place outside the picture.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    /// Replaces every pixel at once, row by row from the bottom; throws unless there is one colour for each pixel.
    void SetPixels(std::span<const Color> pixels);
    /// Copies tightly packed rows, bottom first, into a rectangle; throws unless they fit it and it fits the picture.
    void Write(Vec2i origin, Vec2i extent, std::span<const std::uint8_t> rows);
    std::span<const std::uint8_t> Bytes() const { return bytes; }
    /// The rows from first up to but not including end, to be changed in place; throws for a row outside the picture.
    std::span<std::uint8_t> EditRows(int first, int end);

    /// For drawing code: uploads what has changed and binds the picture to the texture unit, which it leaves active.
    void Bind(int unit = 0) const;
    /// For drawing code: makes a render target the framebuffer.
    void BindAsTarget() const;

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;

private:
    std::size_t BytesPerPixel() const { return format == TextureFormat::Rgba ? 4 : 1; }
    std::size_t OffsetOf(int x, int y) const;
    void WriteBytes(std::size_t offset, Color color);
    void MarkRowsStale(int first, int end);
    void Allocate() const;

    Vec2i size;
    TextureFormat format;
    bool renderTarget = false;
    std::vector<std::uint8_t> bytes;
    mutable int firstStaleRow = 0;
    mutable int endStaleRow = 0;
    mutable Gl::Name name{Gl::Name::Kind::Texture};
    mutable Gl::Name framebuffer{Gl::Name::Kind::Framebuffer};
    mutable Gl::Name depthBuffer{Gl::Name::Kind::Renderbuffer};
};

/// Shared white shapes on a clear ground, for particles and glows.
namespace Textures {
/// Fades from its centre to its rim.
std::shared_ptr<Texture> Glow();
/// A crisp disc.
std::shared_ptr<Texture> Disc();
std::shared_ptr<Texture> Ring();
/// A four-pointed sparkle.
std::shared_ptr<Texture> Star();
/// A lumpy cartoon cloud, for dust and smoke.
std::shared_ptr<Texture> Puff();
} // namespace Textures

} // namespace Engine
