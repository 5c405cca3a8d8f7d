/*
 * Passes requests for instances on to the engine's pools and keeps no state of its own. Every
 * Instantiate ends in the overload that takes a scale, which fetches the instance through GetPool,
 * so the check for an empty template covers them all. Destroy is the way back, and destroys
 * outright what no pool will take.
 */
#include "foundation/services/SceneObjectPool.h"

#include "foundation/core/Arguments.h"

namespace Vardello::Utils {

namespace {

void DestroyStray(SceneObject& object, std::string_view problem)
{
    // Logged first, while the object still has a path to name.
    Log::Error("[SceneObjectPool] {} ({})", problem, object.Path());
    object.Destroy();
}

} // namespace

SceneObject& SceneObjectPool::Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent)
{
    return Instantiate(source, position, rotation, Vec3(1), parent);
}

SceneObject& SceneObjectPool::Instantiate(const Template& source, Vec3 position, Quat rotation, Vec3 scale,
                                          SceneObject* parent)
{
    SceneObject& object = GetPool(source).Get(position, rotation, parent);
    // Get takes no scale, so a reused instance would otherwise keep the one from its last use. The
    // scale is relative to the parent, though the position is in the world.
    object.SetLocalScale(scale);
    return object;
}

SceneObject& SceneObjectPool::Instantiate(const Template& source, SceneObject& parent)
{
    return Instantiate(source, parent.Position(), parent.Rotation(), &parent);
}

void SceneObjectPool::Destroy(SceneObject* object, bool deactivate)
{
    // Tested before Release, which needs a live object to refer to.
    if (!object || !object->IsAlive()) {
        Log::Warning("[SceneObjectPool] object is null");
        return;
    }
    // The deactivate flag matters only to the pool; a stray is destroyed whatever it says.
    switch (Engine::ObjectPool::Release(*object, deactivate)) {
    case Engine::ObjectPool::Return::NotPooled:
        return DestroyStray(*object, "PoolID component not attached");
    case Engine::ObjectPool::Return::NoPool:
        return DestroyStray(*object, "pool for object not exists");
    case Engine::ObjectPool::Return::Kept:
    case Engine::ObjectPool::Return::AlreadyBack:
        return;
    }
}

SceneObjectPool::Pool& SceneObjectPool::GetPool(const Template& source)
{
    // Checked ahead of PoolOf, which would otherwise be asked to make a pool for an empty
    // template.
    Quillmore::RequireArgument(source, "template");
    return Engine::ObjectPool::PoolOf(source);
}

void SceneObjectPool::CleanupAllPools()
{
    Engine::ObjectPool::DisposeAll();
}

} // namespace Vardello::Utils
