/*
 * Turns a 64-bit state into numbers, points and directions: NextBits advances the state and the
 * other draws build on it. How many draws are made, and in what order, decides what a stream gives
 * next. The three shared streams live together in one Global, and SeedRandom restarts them from a
 * single seed.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

#include <cmath>

namespace Engine {

namespace {

struct Streams {
    RandomStream play;
    RandomStream cosmetic;
    RandomStream ids;
};

} // namespace

std::uint64_t RandomStream::NextBits()
{
    // SplitMix64: the standard library's distributions differ between implementations.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

double RandomStream::NextDouble()
{
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float RandomStream::Value()
{
    // 24 bits fit a float exactly, and dividing by the largest of them, 16777215, lets 1 itself
    // come out.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1 << 24) - 1);
}

int RandomStream::Range(int min, int max)
{
    // An empty range returns without a draw, so the stream does not move and the modulo below
    // never sees a count of 0.
    if (max <= min)
        return min;
    // Taken in 64 bits, because max - min can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float RandomStream::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

Vec2 RandomStream::InsideUnitCircle()
{
    const float angle = Range(0.f, 2 * Pi);
    // The root spreads points evenly by area: half the radius holds a quarter of the disc, and
    // sqrt(v) is below 0.5 for a quarter of the values.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere()
{
    // Bands of equal height on a sphere have equal area, so an even height gives an even spread.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

RandomStream& Random()
{
    return Global<Streams>().play;
}

RandomStream& CosmeticRandom()
{
    return Global<Streams>().cosmetic;
}

RandomStream& IdRandom()
{
    return Global<Streams>().ids;
}

void SeedRandom(std::uint64_t seed)
{
    RandomStream seeds(seed);
    // The order of these draws fixes which stream gets which seed; swapping them changes what
    // every seed produces.
    Random() = RandomStream(seeds.NextBits());
    CosmeticRandom() = RandomStream(seeds.NextBits());
    IdRandom() = RandomStream(seeds.NextBits());
}

} // namespace Engine
