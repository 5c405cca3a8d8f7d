#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Left-handed: y up, +z forward, +x right. Every angle in the engine's interface is in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;
/// Default-constructs to no rotation.
using Quat = glm::quat;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

/// Unlike std::clamp this is defined for min > max (min is tested first).
template <class T>
constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Interpolates numbers, vectors or colours, with t clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where value lies between from and to, in [0, 1]; 0 when the two are equal.
float InverseLerp(float from, float to, float value);
/// Interpolates with a smooth start and end, t clamped to [0, 1].
float SmoothStep(float from, float to, float t);
/// Wraps value into [0, length).
float Repeat(float value, float length);
/// Bounces value between 0 and length.
float PingPong(float value, float length);
/// 1 for zero and above, else -1.
float Sign(float value);
/// Equal but for rounding error.
bool Approximately(float a, float b);
/// The shortest signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// Steps towards the target by at most maxDelta, without overshooting.
float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
/// A critically damped spring, stable for any dt; the caller keeps velocity between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt);
/// Smooth repeatable noise in about [0, 1].
float PerlinNoise(float x, float y);

/// Rounds to a whole number, ties to the even one.
double RoundHalfEven(double value);
/// Conversions to int that saturate, and give 0 for NaN. RoundToInt rounds ties to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

float Length(Vec2 v);
float Length(Vec3 v);
float SqrLength(Vec2 v);
float SqrLength(Vec3 v);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The vector, shortened to maxLength if it is longer.
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
/// The vector with y set to 0.
constexpr Vec3 Flat(Vec3 v)
{
    return {v.x, 0, v.z};
}
/// The distance between the points' x and z, ignoring height.
float DistanceXZ(Vec3 a, Vec3 b);
/// The angle between two directions, in [0, 180]; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
/// Angle, negative when the turn is anticlockwise as seen from the tip of the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 angles);
/// The inverse of Euler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The heading of a rotation's forward axis, in [0, 360): 0 is +z and 90 is +x.
float Yaw(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// The rotation whose forward axis is the given one; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest turn that takes one direction onto another; no rotation when either is a zero vector.
Quat FromToRotation(Vec3 from, Vec3 to);
/// The angle between two rotations, in [0, 180].
float Angle(Quat a, Quat b);
/// Interpolates along the shorter arc, t clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);
/// Turns towards the target by at most maxAngle.
Quat RotateTowards(Quat from, Quat to, float maxAngle);
/// The matrix that scales, then rotates, then translates.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Engine
