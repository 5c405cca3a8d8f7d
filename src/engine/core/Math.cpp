/*
 * Computes the engine's scalar, vector and rotation helpers on top of GLM, taking and giving
 * angles in degrees. Overloads for different vector sizes share the templates in the unnamed
 * namespace, and the conversions to int end in TruncateToInt. Directions go through Normalized,
 * whose zero result for a vector too short is what AngleAxis, LookRotation and FromToRotation test
 * before returning no rotation. Nothing is kept between calls; SmoothDamp leaves its velocity with
 * the caller.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/gtx/quaternion.hpp>

namespace Engine {

namespace {

constexpr float ShortestDirection = 1e-5f;

template <class V>
V UnitOrZero(V v)
{
    const float length = glm::length(v);
    return length > ShortestDirection ? v / length : V(0);
}

template <class V>
V Shortened(V v, float maxLength)
{
    const float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class V>
V StepTowards(V current, V target, float maxDelta)
{
    const float distance = glm::distance(current, target);
    // From 0 to 10 with a maxDelta of 3 the factor is 0.3, which gives 3. The test for 0 prevents
    // a division by zero when maxDelta is negative.
    return distance <= maxDelta || distance == 0 ? target : current + (target - current) * (maxDelta / distance);
}

template <class V>
V Spring(V current, V target, V& velocity, float smoothTime, float dt)
{
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * dt);
    const V offset = current - target;
    // Solves the spring exactly over dt instead of taking a step along the velocity, so a long
    // frame cannot build up an oscillation. From 0 to 10 at rest, with smoothTime 1 and dt 0.5,
    // decay is 0.368, offset and drift are both -10, and the result is 2.64. Drift must be taken
    // before velocity is overwritten.
    const V drift = (velocity + offset * omega) * dt;
    velocity = (velocity - drift * omega) * decay;
    return target + (offset + drift) * decay;
}

/// The slope at a lattice corner, dotted with the offset from it.
float CornerGradient(int x, int y, float dx, float dy)
{
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    const float angle = static_cast<float>(hash >> 16) * (2 * Pi / 65536);
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

} // namespace

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to length itself, and a length of 0 gives NaN; both
    // become 0. Repeat(-90, 360) has a floor of -1 and gives 270.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length)
{
    return length - std::abs(Repeat(value, length * 2) - length);
}

float Sign(float value)
{
    return value >= 0 ? 1 : -1;
}

bool Approximately(float a, float b)
{
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta)
{
    return StepTowards(current, target, maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta)
{
    return StepTowards(current, target, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    return Spring(current, target, velocity, smoothTime, dt);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt)
{
    return Spring(current, target, velocity, smoothTime, dt);
}

float PerlinNoise(float x, float y)
{
    const int left = FloorToInt(std::fmod(x, 65536.f));
    const int bottom = FloorToInt(std::fmod(y, 65536.f));
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const auto row = [&](int step) {
        return SmoothStep(CornerGradient(left, bottom + step, dx, dy - step),
                          CornerGradient(left + 1, bottom + step, dx - 1, dy - step), dx);
    };
    // Unit slopes blend to at most about 0.707 either way, in the middle of a cell, so this factor
    // brings the range to 0.5 either side of 0.5.
    return 0.5f + 0.707f * SmoothStep(row(0), row(1), dy);
}

double RoundHalfEven(double value)
{
    // Ties go to even only in the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    return std::nearbyint(value);
}

int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a value outside int is undefined, so both are dealt with while still a
    // double.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value)
{
    return TruncateToInt(RoundHalfEven(value));
}

int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

float Length(Vec2 v)
{
    return glm::length(v);
}

float Length(Vec3 v)
{
    return glm::length(v);
}

float SqrLength(Vec2 v)
{
    return glm::dot(v, v);
}

float SqrLength(Vec3 v)
{
    return glm::dot(v, v);
}

float Distance(Vec2 a, Vec2 b)
{
    return glm::distance(a, b);
}

float Distance(Vec3 a, Vec3 b)
{
    return glm::distance(a, b);
}

Vec2 Normalized(Vec2 v)
{
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v)
{
    return UnitOrZero(v);
}

Vec2 ClampLength(Vec2 v, float maxLength)
{
    return Shortened(v, maxLength);
}

Vec3 ClampLength(Vec3 v, float maxLength)
{
    return Shortened(v, maxLength);
}

float DistanceXZ(Vec3 a, Vec3 b)
{
    return Length(Flat(a - b));
}

float Angle(Vec3 from, Vec3 to)
{
    const float lengths = Length(from) * Length(to);
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(from, to) / lengths, -1.f, 1.f)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Euler(float x, float y, float z)
{
    return AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward);
}

Quat Euler(Vec3 angles)
{
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 ToEuler(Quat rotation)
{
    const Vec3 forward = rotation * Axis::Forward;
    const Vec3 right = rotation * Axis::Right;
    const float level = Length(Flat(forward));
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, (rotation * Axis::Up).y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees = radians * RadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

float Yaw(Quat rotation)
{
    return ToEuler(rotation).y;
}

Quat AngleAxis(float angle, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(angle * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Up lies along forward or is zero, so another right axis is needed: world right with its
    // forward part removed when looking nearly straight up or down, otherwise one level with the
    // ground.
    if (x == Vec3(0))
        x = std::abs(z.y) > 0.9f ? Normalized(Axis::Right - z * z.x) : Normalized(glm::cross(Axis::Up, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float Angle(Quat a, Quat b)
{
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped to keep the
    // angle within 180. The arc tangent stays accurate for small turns, where an arc cosine of w
    // would not.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    return a == Vec3(0) || b == Vec3(0) ? Quat() : glm::normalize(glm::rotation(a, b));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle)
{
    const float angle = Angle(from, to);
    // With 120 degrees between them and a maxAngle of 30, a quarter of the arc is turned. A
    // negative maxAngle is clamped to no turn.
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine
