#pragma once

#include "engine/scene/ObjectPool.h"
#include "foundation/Prelude.h"

namespace Vardello::Utils {

/// Marks a pooled object with the template that it belongs to.
using PoolID = Engine::PoolMember;

/// The live game's door to the engine's object pool: an instance comes back as it was left, but for its parent, pose,
/// scale and activity, and what cannot be given back is destroyed with an error.
class SceneObjectPool {
public:
    using Pool = Engine::ObjectPool::Pool;

    SceneObjectPool() = delete;

    /// An active instance at a world pose, with a local scale of 1. All three throw for an empty template.
    static SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation,
                                    SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, Vec3 scale,
                                    SceneObject* parent = nullptr);
    /// An instance at its parent's own pose.
    static SceneObject& Instantiate(const Template& source, SceneObject& parent);

    /// Gives an instance back; a second time does nothing. An object that was never pooled is destroyed, with an error.
    static void Destroy(SceneObject* object, bool deactivate = true);
    static void Destroy(SceneObject& object, bool deactivate = true) { Destroy(&object, deactivate); }

    /// The template's pool, made when there is none.
    static Pool& GetPool(const Template& source);
    /// Destroys every pool with its idle instances.
    static void CleanupAllPools();
    /// The earliest start-up hook.
    static void Initialize() { CleanupAllPools(); }
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::PoolID;
using Utils::SceneObjectPool;
} // namespace Vardello
