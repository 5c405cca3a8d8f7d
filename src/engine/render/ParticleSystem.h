#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Time.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct CameraView;

/// A number that each particle draws anew between two bounds; a single number is a constant.
struct MinMax {
    constexpr MinMax(float value = 0) : min(value), max(value) {}
    constexpr MinMax(float min, float max) : min(min), max(max) {}

    float min, max;
};

/// Where particles start and which way they fly, in the shape's space (see ParticleSettings::shapePosition).
enum class EmitterShape {
    /// From within a sphere, outwards.
    Sphere,
    /// From a flat disc, upwards within coneAngle of the y axis.
    Cone,
    /// From a flat circle, outwards along the ground.
    Circle,
};

enum class ParticleFacing {
    Camera,
    /// Lying flat: a shock ring.
    Ground,
    /// Drawn out along its flight: a spark.
    Velocity,
};

/// What a particle system emits. Sizes, speeds and the radius scale with its object.
struct ParticleSettings {
    /// How long it emits; a looping system then starts over.
    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    float startDelay = 0;
    /// Particles at the start of each run, each second, and for each metre that the emitter moves.
    int burst = 0;
    float rate = 0;
    float ratePerMetre = 0;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// The share of the radius, from the edge inwards, that particles start in: 0 is the rim or the surface alone, 1
    /// the whole shape.
    float radiusThickness = 1;
    float coneAngle = 25;
    /// The shape's place and turn in the space of the emitter's object.
    Vec3 shapePosition;
    Quat shapeRotation;

    MinMax lifetime = 1;
    MinMax speed = 1;
    /// Speed away from the shape's centre, added to each particle's own.
    float radialSpeed = 0;
    /// The width of a particle.
    MinMax size = 0.2f;
    /// In degrees, and degrees a second.
    MinMax rotation = 0;
    MinMax spin = 0;
    Color startColor;
    /// When set, each particle starts with a random mix of the two colours.
    std::optional<Color> secondColor;

    /// Downward acceleration; negative rises.
    float gravity = 0;
    /// How quickly particles slow down, per second.
    float drag = 0;
    /// Both multiply the starting value over a particle's life, from 0 to 1. An empty curve leaves the size alone.
    Gradient colorOverLife = Gradient::FadeOut(0.5f);
    Curve sizeOverLife;

    ParticleFacing facing = ParticleFacing::Camera;
    /// Facing Velocity, a particle is so many times as long as it is wide, and longer by the way that it flies in
    /// stretch seconds.
    float lengthScale = 1;
    float stretch = 0.05f;
    /// Whether particles move with the emitter (local space) instead of staying where they were emitted (world space).
    bool followEmitter = false;
};

enum class ParticleStop { Emitting, EmittingAndClear };

/// Emits and draws textured quads; by default soft additive glows (see Materials and Textures for others). Play, Stop,
/// Clear, SetClock and HasParticlesOrEmits also reach the systems below its object. Disabling it clears it.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, std::shared_ptr<const Material> material = nullptr);

    /// Starts emitting from the beginning; live particles stay. A system that is switched off does not play.
    void Play();
    void Stop(ParticleStop how = ParticleStop::Emitting);
    void Clear();
    /// Emits so many particles now, playing or not.
    void Emit(int count);
    void SetClock(Clock value);
    Clock GetClock() const { return clock; }

    bool IsEmitting() const { return emitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool HasParticlesOrEmits() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// The duration plus the longest lifetime: when one run of this system is certainly over.
    float Length() const { return settings.startDelay + settings.duration + settings.lifetime.max; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    /// For the frame loop: ages particles and emits new ones.
    void Advance();

    ParticleSettings settings;

private:
    /// A particle as it was born. Its flight is a function of its age, so one that is not drawn costs nothing.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Color color;
        double birth = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<ParticleSystem*> Family() const;
    void Restart();
    void RunEmitter(float dt);
    /// The offset is from where the emitter is now, in the world.
    void Spawn(Vec3 offset);
    Vec3 PositionOf(const Particle& particle) const;
    Vec3 VelocityOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    float AgeOf(const Particle& particle) const { return static_cast<float>(now - particle.birth); }
    void AddQuad(const Particle& particle, const CameraView& view);

    std::vector<Particle> particles;
    Mesh mesh;
    Clock clock = Clock::Scaled;
    /// This system's own time, which particles' births are measured in.
    double now = 0;
    /// Time into the current run; negative during the start delay.
    float runTime = 0;
    /// The fraction of a particle that the rates have earned but not yet emitted.
    float owed = 0;
    std::optional<Vec3> lastPosition;
    bool emitting = false;
    bool burstDue = false;
};

} // namespace Engine
