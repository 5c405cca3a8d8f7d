/*
 * Keeps a mask of revealed ground and hands it to the fog layer's material. TryReveal turns the
 * player's movement into a trail of discs, and DrawCircle lays each one down with a cached brush
 * that can only raise a cell's value. Load and Save carry the mask to and from the save, headed by
 * the world's bounds, so that a mask made for other bounds is not taken over.
 */
#include "ui/screens/minimap/MinimapFog.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"

#include <bit>
#include <cstring>

namespace Vardello::UI::Minimap {

namespace {

using BoundsHeader = std::array<float, 4>;
constexpr std::size_t FogBoundsHeaderBytes = sizeof(BoundsHeader);
// The floats are copied byte for byte into and out of the save, so its format depends on both of
// these.
static_assert(FogBoundsHeaderBytes == 16 && std::endian::native == std::endian::little);
constexpr float FogBoundsMatchEpsilon = 0.5f;

constexpr std::uint8_t Revealed = 255;
/// The share of a disc's radius that is fully revealed.
constexpr float CoreShare = 0.6f;
/// A reveal waits for so many seconds, or so many metres.
constexpr float RevealInterval = 0.033f;
constexpr float RevealDistance = 0.1f;
/// The most that two discs of one trail lie apart.
constexpr float TrailStep = MinimapFog::RevealRadius / 2;

BoundsHeader HeaderOf(const Rect& bounds)
{
    return {bounds.x, bounds.y, bounds.width, bounds.height};
}

} // namespace

MinimapFog::MinimapFog(RawImage& fogLayer, Rect worldBounds, int size, Vec3 initialPlayerPos)
    : size(size), worldBounds(worldBounds), mask(std::make_shared<Texture>(Vec2i(size), TextureFormat::Alpha)),
      matInstance(std::make_shared<UiMaterial>(*fogLayer.GetMaterial())), lastRevealPos(initialPlayerPos)
{
    Load();
    matInstance->SetTexture(FogMaskId, mask);
    fogLayer.SetMaterial(matInstance);
}

void MinimapFog::Load()
{
    const std::span<const std::uint8_t> saved = fogSavable.Value();
    // The length is tested before anything is copied, because an empty or short save does not even
    // hold the header. A mask of 1024 by 1024 needs 1048592 bytes.
    if (saved.size() != FogBoundsHeaderBytes + mask->Bytes().size())
        return;
    BoundsHeader header;
    std::memcpy(header.data(), saved.data(), FogBoundsHeaderBytes);
    // Asked this way round, a damaged number that reads as NaN does not match.
    const auto matches = [](float a, float b) { return std::abs(a - b) <= FogBoundsMatchEpsilon; };
    if (!std::ranges::equal(header, HeaderOf(worldBounds), matches))
        return;
    mask->Write({}, Vec2i(size), saved.subspan(FogBoundsHeaderBytes));
    // The loaded cells may lack the disc drawn last, so its centre is forgotten and the next one
    // is drawn even at the same spot.
    brush.lastCenter.reset();
}

void MinimapFog::Save()
{
    const auto header = std::bit_cast<std::array<std::uint8_t, FogBoundsHeaderBytes>>(HeaderOf(worldBounds));
    std::vector<std::uint8_t> bytes(header.size() + mask->Bytes().size());
    std::ranges::copy(mask->Bytes(), std::ranges::copy(header, bytes.begin()).out);
    fogSavable.SetValue(std::move(bytes));
}

void MinimapFog::TryReveal(Vec3 playerWorldPos)
{
    const float distance = Distance(playerWorldPos, lastRevealPos);
    // Either limit is enough to go on. A player who stands still therefore gets through every
    // 0.033 seconds, and DrawCircle drops the repeated disc.
    if (Time::Now() - lastRevealTime < RevealInterval && distance < RevealDistance)
        return;
    const Vec3 from = std::exchange(lastRevealPos, playerWorldPos);
    lastRevealTime = Time::Now();

    // Discs lie at most 7.5 metres apart: a move of 20 metres gives 3 of them, about 6.7 apart.
    // Without movement there is still one, at the player.
    const int discs = std::max(1, CeilToInt(distance / TrailStep));
    for (int i = 1; i <= discs; ++i)
        DrawCircle(WorldToUV(Lerp(from, playerWorldPos, static_cast<float>(i) / discs)), RevealRadiusUV());
}

void MinimapFog::UpdateRealtimeReveal(Vec3 playerWorldPos)
{
    matInstance->SetVector(PlayerUVId, Vec4(WorldToUV(playerWorldPos), 0, 0));
    matInstance->SetFloat(RevealRadiusId, RevealRadiusUV());
}

void MinimapFog::RevealAll()
{
    std::ranges::fill(mask->EditRows(0, size), Revealed);
    Save();
}

void MinimapFog::DrawCircle(Vec2 centerUV, float radiusUV)
{
    // With 1024 cells across a world 300 metres wide, 15 metres are 0.05 of the width, or 51
    // cells.
    const int radius = std::max(1, TruncateToInt(size * radiusUV));
    if (radius != brush.radius)
        brush = MakeBrush(radius);
    // A centre far outside is pulled to just beyond the edge, which keeps the conversion to int in
    // range and still touches no cell: for a radius of 51 the lowest is -52, and its disc ends at
    // -1.
    const Vec2i center(glm::clamp(centerUV * static_cast<float>(size), Vec2(-radius - 1), Vec2(size + radius)));
    // The same disc at the same centre would change nothing. A new brush has no last centre, so a
    // change of radius is always drawn.
    if (std::exchange(brush.lastCenter, center) == center)
        return;

    const Vec2i corner = center - radius;
    const Vec2i first = glm::max(corner, 0);
    const Vec2i end = glm::min(center + radius + 1, size);
    if (first.x >= end.x || first.y >= end.y)
        return;
    const std::span<std::uint8_t> rows = mask->EditRows(first.y, end.y);
    for (int y = first.y; y < end.y; ++y) {
        // Skips the part of the brush that the mask's edge cuts off: with a corner.x of -3, each
        // row starts at the brush's cell 3.
        const std::uint8_t* paint = &brush.cells[(y - corner.y) * (2 * radius + 1) + first.x - corner.x];
        std::uint8_t* cells = &rows[(y - first.y) * size + first.x];
        for (int x = 0, width = end.x - first.x; x < width; ++x)
            cells[x] = cells[x] > paint[x] ? cells[x] : paint[x];
    }
}

MinimapFog::Brush MinimapFog::MakeBrush(int radius)
{
    const int core = std::max(1, TruncateToInt(radius * CoreShare));
    // Works on squared distances. A radius of 51 has a core of 30, so the fade runs from 900 to
    // 2601, and 1750 gives 127. For a radius of 1 both limits are 1 and the division by zero is
    // never reached.
    const auto valueAt = [rim = radius * radius, inner = core * core](int squared) -> std::uint8_t {
        if (squared <= inner)
            return Revealed;
        return squared > rim ? 0 : TruncateToInt((1 - static_cast<float>(squared - inner) / (rim - inner)) * Revealed);
    };
    Brush disc{radius, {}, {}};
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            disc.cells.push_back(valueAt(x * x + y * y));
    return disc;
}

Vec2 MinimapFog::WorldToUV(Vec3 worldPos) const
{
    return (Vec2(worldPos.x, worldPos.z) - worldBounds.Min()) / worldBounds.Size();
}

} // namespace Vardello::UI::Minimap
