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
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    Gradient() = default;
    /// Keys in order of time.
    Gradient(std::initializer_list<Key> keys) : keys(keys) {}

    static Gradient Between(Color start, Color end) { return {{0, start}, {1, end}}; }
    /// Colours and alphas keyed apart, each in order of time; the alphas of the colour keys are ignored.
    static Gradient Combine(const std::vector<Key>& colors, const std::vector<AlphaKey>& alphas);
    /// White that stays solid until the given time, then fades to nothing.
    static Gradient FadeOut(float from = 0) { return {{from, Colors::White}, {1, Colors::White.WithAlpha(0)}}; }

    Color Evaluate(float time) const;

private:
    explicit Gradient(std::vector<Key> keys) : keys(std::move(keys)) {}

    std::vector<Key> keys;
};

} // namespace Engine
