#include "engine/camera/CameraImpulse.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

#include <vector>

namespace Engine {

namespace {

/// How often a jolt swings to and fro before it has died away.
constexpr float Swings = 2.25f;
/// However many blows land at once, the camera stays this near its place.
constexpr float MaxOffset = 0.5f;

struct Jolt {
    Vec3 kick;
    float duration = 0;
    float age = 0;
};

struct Jolts {
    // Aged at the start of a frame, so that a jolt shows in full in the frame that made it.
    Jolts()
    {
        AddFrameSystem(FramePhase::Input, [this] {
            for (Jolt& jolt : active)
                jolt.age += Time::Delta(ignoreTimeScale ? Clock::Unscaled : Clock::Scaled);
            std::erase_if(active, [](const Jolt& jolt) { return jolt.age >= jolt.duration; });
        });
    }

    std::vector<Jolt> active;
    bool ignoreTimeScale = false;
};

} // namespace

void CameraImpulseSource::GenerateImpulse(float force) const
{
    CameraImpulses::Add(kick * force, duration);
}

void CameraImpulses::Add(Vec3 kick, float duration)
{
    if (duration > 0)
        Global<Jolts>().active.push_back({kick, duration});
}

Vec3 CameraImpulses::Offset()
{
    Vec3 sum;
    for (const Jolt& jolt : Global<Jolts>().active) {
        const float t = jolt.age / jolt.duration;
        sum += jolt.kick * (std::cos(2 * Pi * Swings * t) * (1 - t) * (1 - t));
    }
    return ClampLength(sum, MaxOffset);
}

bool CameraImpulses::IgnoreTimeScale()
{
    return Global<Jolts>().ignoreTimeScale;
}

void CameraImpulses::SetIgnoreTimeScale(bool value)
{
    Global<Jolts>().ignoreTimeScale = value;
}

} // namespace Engine
