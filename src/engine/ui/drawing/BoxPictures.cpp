#include "engine/ui/drawing/BoxPictures.h"

#include "engine/ui/drawing/Atlas.h"
#include "engine/ui/drawing/Shaders.h"

#include <bit>

namespace Engine {

namespace {

/// A larger box is seldom steady, and would crowd the glyphs out of the atlas.
constexpr float MostSide = 400;
/// A picture fills every pixel of its rectangle, where the layers leave out what is clear (a ring's inside) or hidden:
/// it must fill this much less to be worth it.
constexpr float LeastSaving = 0.8f;
/// About a millisecond of painting a frame, in rows, but at least one row.
constexpr int PixelsPaintedPerFrame = 12'000;
constexpr float PhaseSteps = 256;

bool IsAxisAligned(const UiQuad& quad)
{
    const auto& c = quad.corners;
    return c[0].position.x == c[1].position.x && c[2].position.x == c[3].position.x &&
           c[0].position.y == c[3].position.y && c[1].position.y == c[2].position.y;
}

/// Whether the layer shows anything when drawn opaque: what a covered one shows is hidden.
bool Shows(const UiQuad& quad)
{
    const bool outlined = quad.brush.outline > 0 && quad.brush.outlineColor.a > 0;
    return !quad.covered &&
           (outlined || std::ranges::any_of(quad.corners, [](const UiVertex& corner) { return corner.color.a > 0; }));
}

/// A colour as the program receives it from a vertex: in bytes, and premultiplied.
Vec4 AsReceived(std::uint32_t packed)
{
    const Vec4 bytes(packed & 255, packed >> 8 & 255, packed >> 16 & 255, packed >> 24);
    const Vec4 straight = bytes / 255.f;
    return {Vec3(straight) * straight.a, straight.a};
}

/// Blends a premultiplied colour over one that the picture holds, in bytes as a screen of bytes does: the colour is
/// rounded to bytes first, and the product of bytes is rounded.
void BlendInBytes(Vec4& held, const Vec4& color)
{
    // Both are at least 0, so that adding a half and truncating rounds.
    const auto toByte = [](float value) { return static_cast<float>(static_cast<int>(value + 0.5f)); };
    const float overAlpha = toByte(std::min(color.a, 1.f) * 255);
    for (int channel = 0; channel < 4; ++channel) {
        const float over = toByte(std::min(color[channel], 1.f) * 255);
        held[channel] = std::min(over + toByte(held[channel] * (255 - overAlpha)), 255.f) / 255;
    }
}

/// Lays the rows from the first to the last of one layer, whose corners are in the picture's pixels, over what the
/// picture holds, as the general program and premultiplied blending would draw it.
void PaintLayer(Picture& picture, const UiQuad& layer, const BoxPictures::Look& look, int firstRow, int lastRow)
{
    const Brush& brush = layer.brush;
    const UiShaders::BoxShape shape = UiShaders::ShapeOfBox(brush, look.pixelsPerUnit);
    const UiVertex &low = layer.corners[0], &high = layer.corners[2];
    const Vec2 span = high.position - low.position;
    const Vec2 uvPerPixel = (high.uv - low.uv) * shape.uvScale / span;
    const auto received = [&](Color color) {
        return AsReceived(UiShaders::VertexColor(color, brush, look.tint, look.greyed));
    };
    const Vec4 lowColor = received(low.color), highColor = received(layer.corners[1].color);
    const Vec4 edgeColor = brush.outline > 0 ? received(brush.outlineColor) : Vec4(0);
    // The pixels whose middles lie inside, as a rasteriser takes them.
    const Vec2i from = glm::max(Vec2i(glm::ceil(low.position - 0.5f)), Vec2i(0, firstRow));
    const Vec2i to = glm::min(Vec2i(glm::ceil(high.position - 0.5f)), Vec2i(picture.size.x, lastRow + 1));
    for (int y = from.y; y < to.y; ++y) {
        const float middleY = y + 0.5f;
        const Vec4 color = glm::mix(lowColor, highColor, (middleY - low.position.y) / span.y);
        for (int x = from.x; x < to.x; ++x) {
            const Vec2 uv = low.uv * shape.uvScale + (Vec2(x + 0.5f, middleY) - low.position) * uvPerPixel;
            // A clear colour leaves what is held as it is.
            if (const Vec4 painted = UiShaders::PaintBox(uv, shape.shape, color, edgeColor); painted != Vec4(0))
                BlendInBytes(picture.At(x, y), painted);
        }
    }
}

/// A stack's layers that show, in the pixels of its picture, with the picture's place from the pixel of the box's
/// corner and the pixels that the layers fill when drawn as they are.
struct PlacedLayers {
    std::vector<UiQuad> layers;
    Rect pixels;
    float layerPixels = 0;
};

/// The layers, whose box's corner is at the origin, drawn at a scale with that corner at the phase within a pixel; none
/// unless some show and all are upright rectangles.
std::optional<PlacedLayers> Place(std::span<const UiQuad> layers, Vec2 origin, float pixelsPerUnit, Vec2 phase)
{
    PlacedLayers placed;
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (const UiQuad& layer : layers) {
        if (!Shows(layer))
            continue;
        if (!IsAxisAligned(layer))
            return std::nullopt;
        UiQuad& moved = placed.layers.emplace_back(layer);
        for (UiVertex& corner : moved.corners) {
            corner.position = (corner.position - origin) * pixelsPerUnit + phase;
            min = glm::min(min, corner.position);
            max = glm::max(max, corner.position);
        }
        const Vec2 size = moved.corners[2].position - moved.corners[0].position;
        placed.layerPixels += size.x * size.y;
    }
    if (placed.layers.empty())
        return std::nullopt;
    placed.pixels = Rect::FromMinMax(glm::floor(min), glm::ceil(max));
    for (UiQuad& layer : placed.layers)
        for (UiVertex& corner : layer.corners)
            corner.position -= placed.pixels.Min();
    return placed;
}

std::size_t Combine(std::size_t hash, float value)
{
    // Plus zero makes -0 and 0, which compare equal, hash alike.
    return hash * 1'000'003 ^ std::bit_cast<std::uint32_t>(value + 0.f);
}

std::size_t Combine(std::size_t hash, Color color)
{
    for (float channel : {color.r, color.g, color.b, color.a})
        hash = Combine(hash, channel);
    return hash;
}

} // namespace

std::size_t BoxPictures::KeyHash::operator()(const Key& key) const
{
    const Box& box = key.box;
    std::size_t hash = 17;
    for (float value : {box.radius, box.outline, box.depth, box.gloss, box.softness, box.shadowDrop, box.shadowBlur,
                        key.size.x, key.size.y, key.pixelsPerUnit})
        hash = Combine(hash, value);
    for (Color color : {box.top, box.bottom, box.outlineColor, box.depthColor, box.shadowColor, key.tint})
        hash = Combine(hash, color);
    return (hash * 31 + key.greyed) * 1'000'003 + static_cast<std::size_t>(key.phase.x * PhaseSteps + key.phase.y);
}

std::optional<BoxPictures::Placed> BoxPictures::Find(const UiMesh& mesh, const UiStack& stack, const Look& look,
                                                     Vec2 corner, const Atlas& atlas)
{
    const auto layers = std::span(mesh.quads).subspan(stack.first, stack.count);
    // A plain inside is large, and is drawn by the cheapest program as it is.
    if (std::ranges::any_of(layers, [](const UiQuad& quad) { return quad.brush.kind != Brush::Kind::Box; }))
        return std::nullopt;
    Vec2 pixel = glm::floor(corner);
    Vec2i phase(glm::round((corner - pixel) * PhaseSteps));
    for (int axis : {0, 1})
        if (phase[axis] == PhaseSteps) {
            phase[axis] = 0;
            pixel[axis] += 1;
        }
    const Key key{look, stack.box, stack.rect.Size(), phase};
    Entry& entry = entries[key];
    if (entry.lastFrame != frame) {
        entry.frames = entry.lastFrame == frame - 1 ? entry.frames + 1 : 1;
        entry.lastFrame = frame;
    }
    if (entry.stored)
        return Placed{{entry.pixels.x + pixel.x, entry.pixels.y + pixel.y, entry.pixels.width, entry.pixels.height},
                      atlas.PlaceOf(*entry.stored)};
    if (!entry.refused && !entry.waiting && entry.frames >= SteadyFrames)
        Wait(key, entry, layers, stack.rect.Min(), Vec2(phase) / PhaseSteps);
    return std::nullopt;
}

void BoxPictures::Wait(const Key& key, Entry& entry, std::span<const UiQuad> layers, Vec2 origin, Vec2 phase)
{
    std::optional<PlacedLayers> placed = Place(layers, origin, key.pixelsPerUnit, phase);
    const int pixels = placed ? static_cast<int>(placed->pixels.width * placed->pixels.height) : 0;
    if (!placed || std::max(placed->pixels.width, placed->pixels.height) > MostSide ||
        static_cast<float>(pixels) > placed->layerPixels * LeastSaving ||
        pixelsHeld + pixelsWaiting + pixels > MostPixels) {
        entry.refused = true;
        return;
    }
    entry.pixels = placed->pixels;
    entry.waiting = true;
    pixelsWaiting += pixels;
    waiting.push_back({key, std::move(placed->layers), Picture(Vec2i(placed->pixels.Size()))});
}

void BoxPictures::BeginFrame(Atlas& atlas)
{
    ++frame;
    std::erase_if(waiting, [&](Painting& painting) {
        if (!painting.IsDone())
            return false;
        Entry& entry = entries[painting.key];
        const int pixels = painting.picture.size.x * painting.picture.size.y;
        pixelsWaiting -= pixels;
        entry.waiting = false;
        entry.stored = atlas.StoreInRoom(painting.picture);
        entry.refused = !entry.stored;
        pixelsHeld += entry.stored ? pixels : 0;
        return true;
    });
    std::erase_if(entries, [&](const auto& item) {
        return !item.second.stored && !item.second.waiting && item.second.lastFrame < frame - 1;
    });
}

bool BoxPictures::WillPaintAhead() const
{
    return std::ranges::any_of(waiting, [](const Painting& painting) { return !painting.IsDone(); });
}

void BoxPictures::PaintAhead()
{
    int painted = 0;
    for (Painting& painting : waiting) {
        if (painting.IsDone())
            continue;
        if (painted >= PixelsPaintedPerFrame)
            return;
        const Vec2i size = painting.picture.size;
        const int rows = std::clamp((PixelsPaintedPerFrame - painted) / size.x, 1, size.y - painting.nextRow);
        for (const UiQuad& layer : painting.layers)
            PaintLayer(painting.picture, layer, painting.key, painting.nextRow, painting.nextRow + rows - 1);
        painting.nextRow += rows;
        painted += rows * size.x;
    }
}

void BoxPictures::Clear()
{
    entries.clear();
    waiting.clear();
    pixelsHeld = 0;
    pixelsWaiting = 0;
}

int BoxPictures::Count() const
{
    return static_cast<int>(
        std::ranges::count_if(entries, [](const auto& item) { return item.second.stored.has_value(); }));
}

} // namespace Engine
