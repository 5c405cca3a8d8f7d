/*
 * Emits particles and draws them as quads in one mesh. Advance moves the clock, drops expired
 * particles and runs the emitter, which calls Spawn for bursts and for particles owed by time or
 * distance. A particle stores only its starting values and birth time; position, velocity and size
 * are worked out from its age whenever they are needed. Submit then rebuilds the mesh for the
 * list's camera. Play, Stop, Clear and SetClock act on the whole Family, while Emit and Advance
 * act on one system.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Roster.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

std::shared_ptr<const Material> DefaultMaterial()
{
    return Resources::FindOrMake<Material>("Engine/Particle", [] { return Materials::Additive({}, Textures::Glow()); });
}

float Pick(MinMax range)
{
    // Equal ends return at once and draw no random number.
    return range.min == range.max ? range.min : Lerp(range.min, range.max, CosmeticRandom().Value());
}

/// A share of the radius drawn evenly over the area (2 dimensions) or volume (3) that the thickness leaves.
float PickReach(float thickness, float dimensions)
{
    // The root makes the spread even, as outer rings hold more area than inner ones. In 2
    // dimensions a thickness of 0.5 gives an inner of 0.25; a random 0.5 then yields 0.625, whose
    // root is 0.79. A thickness of 0 always yields 1, the very edge.
    const float inner = std::pow(1 - Clamp01(thickness), dimensions);
    return std::pow(Lerp(inner, 1.f, CosmeticRandom().Value()), 1 / dimensions);
}

/// Where a particle starts and which way it flies, in the shape's space.
Ray PickShapeLaunch(const ParticleSettings& settings)
{
    RandomStream& random = CosmeticRandom();
    if (settings.shape == EmitterShape::Sphere) {
        const Vec3 direction = random.OnUnitSphere();
        return {direction * (settings.radius * PickReach(settings.radiusThickness, 3)), direction};
    }
    const float heading = random.Range(0.f, 2 * Pi);
    const Vec3 outward{std::sin(heading), 0, std::cos(heading)};
    const float offCenter = PickReach(settings.radiusThickness, 2);
    if (settings.shape == EmitterShape::Circle)
        return {outward * (settings.radius * offCenter), outward};

    // The tilt grows with the distance from the axis: with a coneAngle of 30, a particle halfway
    // out leans 15 degrees and one at the centre flies straight up.
    const float tilt = offCenter * settings.coneAngle * DegToRad;
    return {outward * (settings.radius * offCenter), outward * std::sin(tilt) + Axis::Up * std::cos(tilt)};
}

/// Where a particle starts in the emitter's space, and its velocity there.
struct Launch {
    Vec3 origin;
    Vec3 velocity;
};

Launch PickLaunch(const ParticleSettings& settings)
{
    const Ray launch = PickShapeLaunch(settings);
    // With a radius of 0 the origin has no direction to normalise, so the launch direction stands
    // in.
    const Vec3 radial = launch.origin == Vec3{} ? launch.direction : Normalized(launch.origin);
    const Vec3 velocity = launch.direction * Pick(settings.speed) + radial * settings.radialSpeed;
    return {settings.shapePosition + settings.shapeRotation * launch.origin, settings.shapeRotation * velocity};
}

/// What drag has made of a flight after some time.
struct Flight {
    Flight(float drag, float age)
    {
        // A closed form of motion under drag, so the result does not depend on the frame rate.
        // Tiny drag counts as none, because the formulas divide by it. At a drag of 2 and an age
        // of 0.5, speedLeft is 0.37, coasted 0.32 and fallen 0.09; without drag they are 1, 0.5
        // and 0.125.
        const bool free = drag < 0.01f;
        speedLeft = free ? 1 : std::exp(-drag * age);
        coasted = free ? age : (1 - speedLeft) / drag;
        fallen = free ? age * age / 2 : (age - coasted) / drag;
    }

    /// The share of its starting velocity that a particle still has.
    float speedLeft;
    /// The way that it has come for each unit of starting velocity, and of gravity.
    float coasted;
    float fallen;
};

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::shared_ptr<const Material> material)
    : Renderer(material ? std::move(material) : DefaultMaterial()), settings(std::move(settings))
{
}

std::vector<ParticleSystem*> ParticleSystem::Family() const
{
    // Inactive systems are included so that Stop, Clear and SetClock reach them too; Play filters
    // them out itself.
    return Object().FindAllInChildren<ParticleSystem>(Inactive::Include);
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Family())
        if (system->IsActiveAndEnabled())
            system->Restart();
}

void ParticleSystem::Stop(ParticleStop how)
{
    // Particles already in flight live out their time unless they are cleared as well.
    for (ParticleSystem* system : Family())
        system->emitting = false;
    if (how == ParticleStop::EmittingAndClear)
        Clear();
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : Family())
        system->particles.clear();
}

void ParticleSystem::SetClock(Clock value)
{
    for (ParticleSystem* system : Family())
        system->clock = value;
}

bool ParticleSystem::HasParticlesOrEmits() const
{
    return std::ranges::any_of(Family(), &ParticleSystem::IsPlaying);
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        Spawn({});
}

// The burst waits for Advance, so that whoever takes an effect from a pool can still place and colour it.
void ParticleSystem::Restart()
{
    emitting = burstDue = true;
    // A negative runTime counts the delay down to 0. Forgetting lastPosition keeps a jump to a new
    // place from counting as distance travelled.
    runTime = -settings.startDelay;
    owed = 0;
    lastPosition.reset();
}

void ParticleSystem::Advance()
{
    if (!IsPlaying())
        return;
    const float dt = Time::Delta(clock);
    now += dt;
    // Runs after the clock moves and before the emitter, so that expired particles make room under
    // maxParticles for new ones.
    std::erase_if(particles, [this](const Particle& particle) { return AgeOf(particle) >= particle.lifetime; });
    if (emitting)
        RunEmitter(dt);
}

void ParticleSystem::RunEmitter(float dt)
{
    const Vec3 position = Object().Position();
    // The first run after Restart has no last position, so moved is zero. The position is also
    // recorded during the delay, so that way is not paid for later.
    const Vec3 moved = position - std::exchange(lastPosition, position).value_or(position);
    runTime += dt;
    if (runTime < 0)
        return;
    if (std::exchange(burstDue, false))
        Emit(settings.burst);

    // The fraction carries over between frames. At a rate of 10 and steps of 0.016, each frame
    // adds 0.16, so the first particle comes on the seventh frame and leaves 0.12 owed.
    owed += settings.rate * dt + settings.ratePerMetre * glm::length(moved);
    const int due = FloorToInt(owed);
    // The full due is taken off, even where maxParticles cuts the count, so the excess is dropped
    // and does not pile up.
    owed -= static_cast<float>(due);
    // Strewn along the way that the emitter came, so that a fast one leaves a streak and not clumps.
    const int count = std::min(due, settings.maxParticles);
    // A move of 3 m with 3 particles gives offsets of 0, 1 and 2 m back along the way.
    for (int i = 0; i < count; ++i)
        Spawn(moved * (-static_cast<float>(i) / count));

    if (runTime >= settings.duration) {
        // Looping makes the burst due again for the next run. Repeat keeps the overshoot, so 2.1
        // with a duration of 2 goes on from 0.1, and the start delay is not repeated.
        emitting = burstDue = settings.looping;
        runTime = settings.duration > 0 ? Repeat(runTime, settings.duration) : 0;
    }
}

void ParticleSystem::Spawn(Vec3 offset)
{
    if (ParticleCount() >= settings.maxParticles)
        return;
    const Launch launch = PickLaunch(settings);
    // Only the x scale counts, and its absolute value keeps sizes positive under a mirrored
    // emitter.
    const float scale = std::abs(Object().WorldScale().x);
    Particle particle{.origin = launch.origin,
                      .velocity = launch.velocity,
                      .color = settings.startColor,
                      .birth = now,
                      .lifetime = Pick(settings.lifetime),
                      .size = Pick(settings.size) * scale,
                      .rotation = Pick(settings.rotation),
                      .spin = Pick(settings.spin)};
    if (settings.secondColor)
        particle.color = Lerp(particle.color, *settings.secondColor, CosmeticRandom().Value());
    // A particle that follows stays in the emitter's space and is transformed at each use, so the
    // offset does not apply to it. Others are moved to world space once, here.
    if (!settings.followEmitter) {
        particle.origin = Object().TransformPoint(particle.origin) + offset;
        particle.velocity = Object().TransformDirection(particle.velocity) * scale;
    }
    // SizeOf and AddQuad divide by the lifetime, so a particle without one must not enter the
    // list.
    if (particle.lifetime > 0)
        particles.push_back(particle);
}

Vec3 ParticleSystem::PositionOf(const Particle& particle) const
{
    const Flight flight(settings.drag, AgeOf(particle));
    // Gravity is subtracted after the transform, so particles fall along the world's vertical
    // however the emitter is turned.
    const Vec3 coasted = particle.origin + particle.velocity * flight.coasted;
    return (settings.followEmitter ? Object().TransformPoint(coasted) : coasted) -
           Axis::Up * (settings.gravity * flight.fallen);
}

Vec3 ParticleSystem::VelocityOf(const Particle& particle) const
{
    const Flight flight(settings.drag, AgeOf(particle));
    // The gravity term uses coasted because that is the rate at which fallen grows; without drag
    // it is simply the age.
    const Vec3 coasting = particle.velocity * flight.speedLeft;
    return (settings.followEmitter ? Object().TransformDirection(coasting) : coasting) -
           Axis::Up * (settings.gravity * flight.coasted);
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
    const Curve& curve = settings.sizeOverLife;
    return particle.size * (curve.IsEmpty() ? 1 : std::max(curve.Evaluate(AgeOf(particle) / particle.lifetime), 0.f));
}

Bounds ParticleSystem::WorldBounds() const
{
    // Starts at a real particle, since a box started elsewhere would stretch to include that
    // place.
    Bounds bounds{particles.empty() ? Object().Position() : PositionOf(particles.front()), {}};
    for (const Particle& particle : particles)
        bounds.Encapsulate({PositionOf(particle), Vec3(SizeOf(particle))});
    return bounds;
}

void ParticleSystem::Submit(DrawList& list)
{
    // The quads depend on the view, so they are rebuilt at each Submit.
    mesh.Clear();
    for (const Particle& particle : particles)
        AddQuad(particle, list.View());
    list.Add(*this, mesh);
}

void ParticleSystem::AddQuad(const Particle& particle, const CameraView& view)
{
    const float age = AgeOf(particle);
    const bool flat = settings.facing == ParticleFacing::Ground;
    const Vec3 planeRight = flat ? Axis::Right : view.right;
    const Vec3 planeUp = flat ? Axis::Forward : view.up;

    Vec2 half(SizeOf(particle) / 2);
    float angle = (particle.rotation + particle.spin * age) * DegToRad;
    if (settings.facing == ParticleFacing::Velocity) {
        const Vec3 velocity = VelocityOf(particle);
        const Vec2 seen{glm::dot(velocity, planeRight), glm::dot(velocity, planeUp)};
        // Turns the quad's up side along the velocity as seen, replacing rotation and spin: motion
        // straight to the right gives 90 degrees. With a size of 0.2, a lengthScale of 1, a seen
        // speed of 10 and a stretch of 0.05, half.y is 0.1 + 0.25. Flight straight at the camera
        // adds no length.
        angle = std::atan2(seen.x, seen.y);
        half.y = half.y * settings.lengthScale + glm::length(seen) * settings.stretch / 2;
    }
    const float sine = std::sin(angle), cosine = std::cos(angle);
    const Vec3 right = (planeRight * cosine - planeUp * sine) * half.x;
    const Vec3 up = (planeRight * sine + planeUp * cosine) * half.y;

    const Vec3 center = PositionOf(particle);
    const Color color = particle.color * settings.colorOverLife.Evaluate(age / particle.lifetime);
    const Mesh::Index first = mesh.AddVertex(center - right - up, color, {0, 0});
    mesh.AddVertex(center - right + up, color, {0, 1});
    mesh.AddVertex(center + right + up, color, {1, 1});
    mesh.AddVertex(center + right - up, color, {1, 0});
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    Roster<ParticleSystem>::JoinAdvancing(*this, FramePhase::Effects);
    if (settings.playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    Roster<ParticleSystem>::Leave(*this);
    // Emission stops and the particles go, so a system enabled again starts empty, and without
    // playOnEnable it waits for Play or Emit.
    emitting = false;
    particles.clear();
}

} // namespace Engine
