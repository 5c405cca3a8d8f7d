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
/// About a millisecond of painting a frame, but at least one picture.
constexpr int PixelsPaintedPerFrame = 60'000;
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
    const Vec4 over = glm::round(glm::clamp(color, 0.f, 1.f) * 255.f);
    held = glm::min(over + glm::round(held * (255 - over.a)), 255.f) / 255.f;
}

/// Lays one layer, whose corners are in the picture's pixels, over what the picture holds, as the general program and
/// premultiplied blending would draw it.
void PaintLayer(Picture& picture, const UiQuad& layer, float pixelsPerUnit, Color tint, bool greyed)
{
    const Brush& brush = layer.brush;
    const UiShaders::BoxShape shape = UiShaders::ShapeOfBox(brush, pixelsPerUnit);
    const UiVertex &low = layer.corners[0], &high = layer.corners[2];
    const Vec2 span = high.position - low.position;
    const Vec2 uvPerPixel = (high.uv - low.uv) * shape.uvScale / span;
    const auto received = [&](Color color) { return AsReceived(UiShaders::VertexColor(color, brush, tint, greyed)); };
    const Vec4 lowColor = received(low.color), highColor = received(layer.corners[1].color);
    const Vec4 edgeColor = brush.outline > 0 ? received(brush.outlineColor) : Vec4(0);
    // The pixels whose middles lie inside, as a rasteriser takes them.
    const Vec2i from = glm::max(Vec2i(glm::ceil(low.position - 0.5f)), Vec2i(0));
    const Vec2i to = glm::min(Vec2i(glm::ceil(high.position - 0.5f)), picture.size);
    for (int y = from.y; y < to.y; ++y) {
        const float middleY = y + 0.5f;
        const Vec4 color = glm::mix(lowColor, highColor, (middleY - low.position.y) / span.y);
        for (int x = from.x; x < to.x; ++x) {
            const Vec2 uv = low.uv * shape.uvScale + (Vec2(x + 0.5f, middleY) - low.position) * uvPerPixel;
            const Vec4 painted = UiShaders::PaintBox(uv, shape.shape, color, edgeColor);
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

std::optional<BoxPictures::Placed> BoxPictures::Find(const UiMesh& mesh, const UiStack& stack, const Drawing& drawing,
                                                     const Atlas& atlas)
{
    const auto layers = std::span(mesh.quads).subspan(stack.first, stack.count);
    // A plain inside is large, and is drawn by the cheapest program as it is.
    if (std::ranges::any_of(layers, [](const UiQuad& quad) { return quad.brush.kind != Brush::Kind::Box; }))
        return std::nullopt;
    Vec2 pixel = glm::floor(drawing.corner);
    Vec2i phase(glm::round((drawing.corner - pixel) * PhaseSteps));
    for (int axis : {0, 1})
        if (phase[axis] == PhaseSteps) {
            phase[axis] = 0;
            pixel[axis] += 1;
        }
    const Key key{stack.box, stack.rect.Size(), drawing.pixelsPerUnit, drawing.tint, drawing.greyed, phase};
    Entry& entry = entries[key];
    if (entry.lastFrame != frame) {
        entry.frames = entry.lastFrame == frame - 1 ? entry.frames + 1 : 1;
        entry.lastFrame = frame;
    }
    if (entry.stored)
        return Placed{{entry.pixels.x + pixel.x, entry.pixels.y + pixel.y, entry.pixels.width, entry.pixels.height},
                      atlas.InTexture(*entry.stored)};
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
    waiting.push_back({key, std::move(placed->layers)});
}

void BoxPictures::BeginFrame(Atlas& atlas)
{
    ++frame;
    std::erase_if(waiting, [&](Painting& painting) {
        if (!painting.picture)
            return false;
        Entry& entry = entries[painting.key];
        const int pixels = painting.picture->size.x * painting.picture->size.y;
        pixelsWaiting -= pixels;
        entry.waiting = false;
        entry.stored = atlas.StoreInRoom(*painting.picture);
        entry.refused = !entry.stored;
        pixelsHeld += entry.stored ? pixels : 0;
        return true;
    });
    std::erase_if(entries, [&](const auto& item) {
        return !item.second.stored && !item.second.waiting && item.second.lastFrame < frame - 1;
    });
}

void BoxPictures::PaintAhead()
{
    int painted = 0;
    for (Painting& painting : waiting) {
        if (painting.picture)
            continue;
        if (painted >= PixelsPaintedPerFrame)
            return;
        const Key& key = painting.key;
        Picture& picture = painting.picture.emplace(Vec2i(entries[key].pixels.Size()));
        for (const UiQuad& layer : painting.layers)
            PaintLayer(picture, layer, key.pixelsPerUnit, key.tint, key.greyed);
        painted += picture.size.x * picture.size.y;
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
