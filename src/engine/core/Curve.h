#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// A key-framed function of one number: cubic between its keys, constant outside them, 0 without any.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Slopes on arriving at and leaving the key.
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    /// Keys in order of time.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Straight lines through the keys, whose tangents are ignored.
    static Curve Polyline(std::vector<Key> keys);

    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

} // namespace Engine
