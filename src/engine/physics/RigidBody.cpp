/*
 * Simulates debris in a Bullet world of its own and copies the result back to the scene objects. A
 * RigidBody only collects impulses and kind changes; the fixed step builds its body on first
 * sight, applies what was collected and advances the simulation. Between steps, objects of active
 * dynamic pieces are placed at a blend of the last two poses. Static colliders near a launch are
 * copied in as immovable scenery, which is dropped when the last piece leaves.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/scene/SceneObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <list>

namespace Engine {

namespace {

/// Debris knows of the static colliders within this distance of where it starts.
constexpr float SceneryReach = 40;
/// Radians a second; a splinter would otherwise spin faster than a step can follow.
constexpr float MaxSpin = 18;

/// Bullet's damping is the share of the motion that is lost in a second.
float LossPerSecond(float rate)
{
    // Bullet keeps (1 - damping)^dt of the speed, which this turns into exp(-rate * dt). A rate of
    // 2 gives about 0.865, so half a second leaves 0.135^0.5, or 0.37.
    return 1 - std::exp(-rate);
}

btDefaultCollisionConstructionInfo SmallPools()
{
    // Bullet reserves these pools up front, so the counts set the memory taken; when one is full
    // it allocates from the heap.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

} // namespace

struct RigidBody::Body {
    Body(const Solid& solid, float mass) : shape(solid), rigid(mass, nullptr, &shape.Shape(), Inertia(mass))
    {
        // There is no motion state, so poses are written to and read from the body directly.
        rigid.setWorldTransform(shape.Pose());
        rigid.setFriction(0.8f);
        rigid.setRestitution(0.5f);
    }

    btVector3 Inertia(float mass)
    {
        btVector3 inertia;
        shape.Shape().calculateLocalInertia(mass, inertia);
        return inertia;
    }

    // Declared before rigid, whose construction uses it. Bullet keeps pointers to both, so a Body
    // must not move in memory once it is built.
    BulletShape shape;
    btRigidBody rigid;
    /// The pose before the last step.
    btTransform previous;
    /// The object's origin in the body's space.
    Vec3 origin;
    /// The body's rotation in the object's space.
    Quat turn;
};

/// Simulates debris. It holds scenery, and costs time, only while there is any.
class DebrisWorld {
public:
    DebrisWorld()
    {
        world.setGravity(ToBullet(Physics::Gravity));
        // Bullet then refreshes the bounds of active bodies only, and sleeping scenery costs
        // nothing here.
        world.setForceUpdateAllAabbs(false);
        AddFrameSystem(FramePhase::FixedStep, [this] { Step(); });
        AddFrameSystem(FramePhase::AfterUpdate, [this] { MoveObjects(); });
    }

    void Add(RigidBody& piece) { pieces.push_back(&piece); }

    void Remove(RigidBody& piece)
    {
        std::erase(pieces, &piece);
        // A piece that was switched off before its first step has no body yet. Otherwise the world
        // must let go of the body before it is freed.
        if (piece.body)
            world.removeRigidBody(&piece.body->rigid);
        piece.body.reset();

        if (pieces.empty()) {
            for (Scenery& item : scenery)
                world.removeRigidBody(&item.body.rigid);
            scenery.clear();
        }
    }

private:
    struct Scenery {
        // Zero mass makes the body static. The pose is read once, at this moment.
        explicit Scenery(Collider& source) : collider(source), body(source.WorldSolid(), 0) {}

        Ref<Collider> collider;
        RigidBody::Body body;
    };

    // Runs in the first step after the piece is enabled, so mass, damping and collider can still
    // be set until then. Without a collider the piece is a box of the object's world scale.
    void Launch(RigidBody& piece)
    {
        const SceneObject& object = piece.Object();
        const Collider* collider = object.Find<Collider>();
        const Solid solid = collider ? collider->WorldSolid()
                                     : Solid::Box(object.Position(), object.WorldScale() * 0.5f, object.Rotation());
        piece.body = std::make_unique<RigidBody::Body>(solid, piece.mass);
        // With the solid's centre 0.5 above the object's origin and no rotation, this is (0, -0.5,
        // 0); FollowObject subtracts it to get from object to centre.
        piece.body->origin = glm::inverse(solid.rotation) * (object.Position() - solid.center);
        piece.body->turn = glm::inverse(object.Rotation()) * solid.rotation;
        // A new body is dynamic, so only a kinematic piece has a change to make, whatever
        // SetKinematic noted earlier.
        piece.kindChanged = piece.kinematic;

        btRigidBody& rigid = piece.body->rigid;
        rigid.setDamping(LossPerSecond(piece.linearDamping), LossPerSecond(piece.angularDamping));
        const float thickness = std::min({solid.extents.x, solid.extents.y, solid.extents.z});
        // Extents are half sizes. A piece 0.2 thick that travels more than 0.1 in a step is swept
        // as a sphere of radius 0.05, so that it does not jump through a thin wall.
        rigid.setCcdMotionThreshold(thickness);
        rigid.setCcdSweptSphereRadius(thickness / 2);
        world.addRigidBody(&rigid);
        AddSceneryAround(solid.center);
    }

    void AddSceneryAround(Vec3 point)
    {
        const Solid reach = Solid::Sphere(point, SceneryReach);
        for (Collider* collider : Global<CollisionWorld>().Overlap(reach, Layers::All, Triggers::Ignore)) {
            const auto isIt = [&](const Scenery& item) { return item.collider == collider; };
            // Pieces launched close together reach the same colliders, and each is copied once.
            if (collider->isStatic && std::ranges::none_of(scenery, isIt))
                world.addRigidBody(&scenery.emplace_back(*collider).body.rigid);
        }
    }

    /// Bullet files kinematic and dynamic bodies apart, so a body changes kind outside the world.
    void ChangeKind(RigidBody& piece)
    {
        btRigidBody& rigid = piece.body->rigid;
        world.removeRigidBody(&rigid);
        if (piece.kinematic) {
            rigid.setMassProps(0, btVector3(0, 0, 0));
            rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet skips the bounds of sleeping bodies, so a body that is moved by hand has to
            // stay awake.
            rigid.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid.setMassProps(piece.mass, piece.body->Inertia(piece.mass));
            rigid.forceActivationState(ACTIVE_TAG);
            // The body starts at rest where its object stands, and takes the impulses given since it was let go.
            const Vec3 impulse = piece.pendingImpulse, torque = piece.pendingTorque;
            // This clears the pending impulses, hence the copies around it.
            FollowObject(piece);
            piece.pendingImpulse = impulse;
            piece.pendingTorque = torque;
        }
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        // Setting the transform and mass does not renew the world-space inertia, which the torque
        // impulse applied next depends on.
        rigid.updateInertiaTensor();
        world.addRigidBody(&rigid);
    }

    static void FollowObject(RigidBody& piece)
    {
        const SceneObject& object = piece.Object();
        const Quat rotation = object.Rotation() * piece.body->turn;
        btTransform pose(ToBullet(rotation), ToBullet(object.Position() - rotation * piece.body->origin));
        piece.body->rigid.setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the gap between these two transforms;
        // set alike, they give none.
        piece.body->rigid.setInterpolationWorldTransform(pose);
        // Impulses on a kinematic piece are dropped rather than saved up.
        piece.pendingImpulse = piece.pendingTorque = {};
    }

    static void ApplyImpulses(RigidBody& piece)
    {
        // Returning early keeps activate from waking a body that has come to rest.
        if (piece.pendingImpulse == Vec3{} && piece.pendingTorque == Vec3{})
            return;
        btRigidBody& rigid = piece.body->rigid;
        rigid.activate();
        rigid.applyCentralImpulse(ToBullet(std::exchange(piece.pendingImpulse, {})));
        rigid.applyTorqueImpulse(ToBullet(std::exchange(piece.pendingTorque, {})));
        // The limit applies when impulses are given, not in every step.
        rigid.setAngularVelocity(ToBullet(ClampLength(FromBullet(rigid.getAngularVelocity()), MaxSpin)));
    }

    void Step()
    {
        if (pieces.empty())
            return;
        for (RigidBody* piece : pieces) {
            if (!piece->body)
                Launch(*piece);
            // Comes after Launch, which may have just set the flag.
            if (std::exchange(piece->kindChanged, false))
                ChangeKind(*piece);
            if (piece->kinematic)
                FollowObject(*piece);
            else
                ApplyImpulses(*piece);
            // Taken after the pose is followed and before the world advances, so it is the start
            // of the blend.
            piece->body->previous = piece->body->rigid.getWorldTransform();
        }
        // Zero substeps make Bullet advance by exactly this delta, without an accumulator of its
        // own.
        world.stepSimulation(Time::FixedDelta, 0);
    }

    /// Frames fall between fixed steps, so objects show a blend of the last two.
    void MoveObjects()
    {
        // The fraction of a step since the last one: with a delta of 0.02, a clock at 1.005 gives
        // 0.25.
        const auto blend = static_cast<float>(std::fmod(Time::PreciseNow(Clock::Scaled) / Time::FixedDelta, 1.0));
        for (RigidBody* piece : pieces) {
            if (!piece->body || piece->kinematic || !piece->body->rigid.isActive())
                continue;
            const btTransform& from = piece->body->previous;
            const btTransform& to = piece->body->rigid.getWorldTransform();
            const btQuaternion turn = from.getRotation().slerp(to.getRotation(), blend);
            const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
            const Vec3 center = FromBullet(from.getOrigin().lerp(to.getOrigin(), blend));
            piece->Object().SetPositionAndRotation(center + rotation * piece->body->origin, rotation);
        }
    }

    // The world is built from pointers to the four members above it, so it is declared after them
    // and destroyed before them.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    /// Each removes itself when it is switched off.
    std::vector<RigidBody*> pieces;
    // A list, because its elements stay put while Bullet points to their bodies.
    std::list<Scenery> scenery;
};

// Defined here, where Body is a complete type.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::AddImpulse(Vec3 impulse)
{
    pendingImpulse += impulse;
}

void RigidBody::AddTorqueImpulse(Vec3 torque)
{
    pendingTorque += torque;
}

void RigidBody::AddImpulseAtPoint(Vec3 impulse, Vec3 point)
{
    pendingImpulse += impulse;
    // The arm crossed with the impulse: 2 along x, applied 1 above the centre, gives a torque of
    // -2 about z.
    pendingTorque += glm::cross(point - CenterOfMass(), impulse);
}

void RigidBody::SetKinematic(bool value)
{
    // Flips on each real change, so switching to kinematic and back between two steps cancels out.
    kindChanged = kindChanged != (kinematic != value);
    kinematic = value;
}

Vec3 RigidBody::CenterOfMass() const
{
    // Before launch the centre comes from the collider, or the object itself, as it will for the
    // body.
    if (body)
        return FromBullet(body->rigid.getCenterOfMassPosition());
    const Collider* collider = Object().Find<Collider>();
    return collider ? collider->WorldSolid().center : Object().Position();
}

void RigidBody::AddExplosionImpulse(float strength, Vec3 origin, float radius, float upwardsModifier)
{
    const Vec3 offset = CenterOfMass() - origin;
    // At distance 1 within a radius of 4, 0.75 of the strength is left, and from 4 outwards
    // nothing. A radius of zero or less means no falloff. The upward shift bends only the
    // direction.
    const float falloff = radius > 0 ? Clamp01(1 - Length(offset) / radius) : 1;
    AddImpulse(Normalized(offset + Axis::Up * upwardsModifier) * strength * falloff);
}

void RigidBody::OnEnable()
{
    Global<DebrisWorld>().Add(*this);
}

void RigidBody::OnDisable()
{
    Global<DebrisWorld>().Remove(*this);
}

} // namespace Engine
