#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace Engine {

/// A seeded stream of random numbers, the same on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();
    /// In [0, 1).
    double NextDouble();
    /// In [0, 1], both ends included.
    float Value();
    /// In [min, max): the upper bound is excluded. min when the range is empty.
    int Range(int min, int max);
    /// In [min, max]: the upper bound is included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// Puts a sequence in random order.
    template <class Sequence>
    void Shuffle(Sequence& items)
    {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
            std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t state;
};

/// The stream that decides the game; the launch seed starts it.
RandomStream& Random();
/// The stream for what only shows or sounds, so that effects, which may be skipped, never change the game.
RandomStream& CosmeticRandom();
/// The stream of the ids that saved records are filed under: seeded like the others, so that one seed and one input
/// give one save, and apart from them, so that how many ids a run draws never changes the game.
RandomStream& IdRandom();
/// Restarts the three streams.
void SeedRandom(std::uint64_t seed);

} // namespace Engine
