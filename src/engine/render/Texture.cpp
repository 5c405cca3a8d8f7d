/*
 * Holds a picture as bytes and mirrors it to a GL texture on demand. Writers change the bytes and
 * widen a single range of stale rows; Bind creates and fills the GL texture the first time, and
 * later uploads just that range. A render target has no bytes, so pixel access throws, and
 * BindAsTarget builds its framebuffer on first use. The shapes at the end are painted through the
 * same pixel path.
 */
#include "engine/render/Texture.h"

#include "engine/scene/Resources.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

GLenum LayoutOf(TextureFormat format)
{
    return format == TextureFormat::Rgba ? GL_RGBA : GL_RED;
}

/// A shared white picture whose alpha is a function of the place, from (-1, -1) to (1, 1).
std::shared_ptr<Texture> SharedShape(std::string_view name, float (*alphaAt)(Vec2))
{
    return Resources::FindOrMake<Texture>(name, [alphaAt] {
        return Texture::Paint({64, 64},
                              [alphaAt](Vec2 uv) { return Colors::White.WithAlpha(alphaAt(uv * 2.f - 1.f)); });
    });
}

/// 1 well inside an edge and 0 outside it, with a pixel or two between.
float Inside(float edge, float distance)
{
    // The ramp is 1 / 20 = 0.05 wide. A shape's 64 pixels span 2 units, about 0.031 each, so a
    // round edge blends over some 1.6 pixels.
    return Clamp01((edge - distance) * 20);
}

} // namespace

Texture::Texture(Vec2i size, TextureFormat format) : size(size), format(format)
{
    if (size.x <= 0 || size.y <= 0)
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels", size.x, size.y));
    bytes.resize(static_cast<std::size_t>(size.x) * size.y * BytesPerPixel());
}

std::shared_ptr<Texture> Texture::Paint(Vec2i size, const std::function<Color(Vec2 uv)>& colorAt)
{
    auto texture = std::make_shared<Texture>(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            texture->SetPixel(x, y, colorAt((Vec2(x, y) + 0.5f) / Vec2(size)));
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(Vec2i size)
{
    auto texture = std::make_shared<Texture>(size);
    texture->renderTarget = true;
    texture->bytes = std::vector<std::uint8_t>();
    return texture;
}

std::size_t Texture::OffsetOf(int x, int y) const
{
    // Every access by place comes through here, so this one test also keeps callers away from a
    // render target's empty bytes.
    if (renderTarget || x < 0 || y < 0 || x >= size.x || y >= size.y)
        throw std::out_of_range(fmt::format("The texture has no pixel at ({}, {})", x, y));
    return (static_cast<std::size_t>(y) * size.x + x) * BytesPerPixel();
}

Color Texture::Pixel(int x, int y) const
{
    const std::uint8_t* pixel = &bytes[OffsetOf(x, y)];
    if (format == TextureFormat::Alpha)
        return Colors::White.WithAlpha(pixel[0] / 255.f);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color)
{
    WriteBytes(OffsetOf(x, y), color);
    MarkRowsStale(y, y + 1);
}

void Texture::WriteBytes(std::size_t offset, Color color)
{
    const std::uint32_t packed = color.Packed();
    // Alpha is the top byte of the packed colour. On a little-endian machine that is the fourth
    // byte in memory, where Pixel reads it back.
    if (format == TextureFormat::Alpha)
        bytes[offset] = static_cast<std::uint8_t>(packed >> 24);
    else
        std::memcpy(&bytes[offset], &packed, sizeof packed);
}

void Texture::Fill(Color color)
{
    SetPixel(0, 0, color);
    // Each byte repeats the one a pixel earlier, so the first pixel must be written before this
    // and the loop must run forwards.
    for (std::size_t i = BytesPerPixel(); i < bytes.size(); ++i)
        bytes[i] = bytes[i - BytesPerPixel()];
    MarkRowsStale(0, size.y);
}

void Texture::SetPixels(std::span<const Color> pixels)
{
    // A render target needs its own test: it has no bytes, so an empty span would otherwise match
    // its count of 0.
    if (renderTarget || pixels.size() != bytes.size() / BytesPerPixel())
        throw std::invalid_argument(
            fmt::format("{} colours cannot fill a texture of {} x {} pixels", pixels.size(), size.x, size.y));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        WriteBytes(i * BytesPerPixel(), pixels[i]);
    MarkRowsStale(0, size.y);
}

void Texture::Write(Vec2i origin, Vec2i extent, std::span<const std::uint8_t> rows)
{
    if (extent.x <= 0 || extent.y <= 0)
        return;
    const std::size_t rowBytes = extent.x * BytesPerPixel();
    // A negative origin can pass this test, but OffsetOf then throws on the first row, before
    // anything is copied.
    if (rows.size() != rowBytes * extent.y || origin.x + extent.x > size.x || origin.y + extent.y > size.y)
        throw std::out_of_range("The rows do not fit the texture");
    for (int row = 0; row < extent.y; ++row)
        std::memcpy(&bytes[OffsetOf(origin.x, origin.y + row)], &rows[row * rowBytes], rowBytes);
    MarkRowsStale(origin.y, origin.y + extent.y);
}

std::span<std::uint8_t> Texture::EditRows(int first, int end)
{
    if (first >= end)
        return {};
    const std::size_t begin = OffsetOf(0, first);
    // In an Rgba texture 4 pixels wide, rows 1 up to 3 begin at byte 16; the last pixel is at (2 *
    // 4 + 3) * 4 = 44, so the length is 44 + 4 - 16 = 32, two rows of 16.
    const std::size_t length = OffsetOf(size.x - 1, end - 1) + BytesPerPixel() - begin;
    // The rows are marked before the caller has changed them, so the span must be written before
    // the next Bind, which clears the mark. Ask for a new span for later edits.
    MarkRowsStale(first, end);
    return std::span(bytes).subspan(begin, length);
}

void Texture::MarkRowsStale(int first, int end)
{
    // The range covers both edits and whatever lies between: 2 to 4 joined with 7 to 8 becomes 2
    // to 8. An empty range takes the new first row outright, since its 0 would otherwise drag
    // every upload down to row 0.
    firstStaleRow = firstStaleRow < endStaleRow ? std::min(firstStaleRow, first) : first;
    endStaleRow = std::max(endStaleRow, end);
}

void Texture::Bind(int unit) const
{
    const bool isNew = name.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name.Id());
    // Rows are packed without padding, while GL by default expects each to start on a multiple of
    // 4 bytes, which would skew an Alpha picture of, say, 5 pixels a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew)
        Allocate();
    else if (firstStaleRow < endStaleRow)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, size.x, endStaleRow - firstStaleRow, LayoutOf(format),
                        GL_UNSIGNED_BYTE, &bytes[OffsetOf(0, firstStaleRow)]);
    firstStaleRow = endStaleRow = 0;

    const GLint glFilter = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint glWrap = wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    // Set on every bind, so filter and wrap can be changed at any time without marking anything
    // stale.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap);
}

void Texture::Allocate() const
{
    // GL leaves a picture without data undefined, and a render target may be shown before it is drawn to.
    const std::vector<std::uint8_t> clear(renderTarget ? BytesPerPixel() * size.x * size.y : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, format == TextureFormat::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0,
                 LayoutOf(format), GL_UNSIGNED_BYTE, renderTarget ? clear.data() : bytes.data());
    if (format == TextureFormat::Alpha) {
        // The single stored channel arrives as red. The swizzle makes colour read as 1 and alpha
        // read that channel, which matches what Pixel returns.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

void Texture::BindAsTarget() const
{
    if (!renderTarget)
        throw std::logic_error("Only a Texture::RenderTarget can be drawn to");
    const bool isNew = framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    if (!isNew)
        return;

    // Bind gives the texture its storage, without which the framebuffer would not be complete. The
    // attachments stay with the framebuffer, so later calls need only bind it.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name.Id(), 0);
    depthBuffer.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer.Id());
}

std::shared_ptr<Texture> Textures::Glow()
{
    return SharedShape("Engine/Glow", [](Vec2 p) { return SmoothStep(1, 0, Length(p)); });
}

std::shared_ptr<Texture> Textures::Disc()
{
    return SharedShape("Engine/Disc", [](Vec2 p) { return Inside(0.98f, Length(p)); });
}

std::shared_ptr<Texture> Textures::Ring()
{
    return SharedShape("Engine/Ring", [](Vec2 p) {
        // Alpha climbs from 0 at radius 0.62 to 1 at 0.9, and the disc's edge cuts it off at 0.98.
        return Inside(0.98f, Length(p)) * SmoothStep(0, 1, InverseLerp(0.62f, 0.9f, Length(p)));
    });
}

std::shared_ptr<Texture> Textures::Star()
{
    return SharedShape("Engine/Star", [](Vec2 p) {
        // A power below 1 pulls the outline in between the axes: a ray reaches 1 along an axis,
        // but on the diagonal x and y stop near 0.32.
        const float rays = Inside(1, std::pow(std::abs(p.x), 0.6f) + std::pow(std::abs(p.y), 0.6f));
        return std::max(rays, SmoothStep(0.6f, 0, Length(p) / 0.8f));
    });
}

std::shared_ptr<Texture> Textures::Puff()
{
    return SharedShape("Engine/Puff", [](Vec2 p) {
        // The sine's absolute value repeats every 180 / 2.5 = 72 degrees, which gives five lumps.
        // It is 1 at both -180 and 180 degrees, so no seam shows where atan2 jumps.
        const float lumps = std::abs(std::sin(std::atan2(p.y, p.x) * 2.5f));
        // Alpha reaches 0 at a radius between 0.78 and 0.98, and is full from 1 / 8 inside that.
        return Clamp01((0.78f + 0.2f * lumps - Length(p)) * 8);
    });
}

} // namespace Engine
