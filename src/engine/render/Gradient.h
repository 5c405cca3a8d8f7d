#pragma once

#include "engine/core/Color.h"

#include <initializer_list>
#include <vector>

namespace Engine {

/// A colour that changes from 0 to 1 in straight lines between its keys; white without any.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    /// Keys in order of time.
    Gradient(std::initializer_list<Key> keys) : keys(keys) {}

    static Gradient Between(Color start, Color end) { return {{0, start}, {1, end}}; }
    /// White that stays solid until the given time, then fades to nothing.
    static Gradient FadeOut(float from = 0) { return {{from, Colors::White}, {1, Colors::White.WithAlpha(0)}}; }

    Color Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

} // namespace Engine
