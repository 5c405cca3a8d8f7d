#include "foundation/services/SceneObjectPool.h"

#include "engine/scene/Scenes.h"
#include "foundation/core/Arguments.h"

#include <map>
#include <utility>

namespace Vardello::Utils {

namespace {

using PoolsByTemplate = std::map<std::string, Ref<SceneObjectPool::Pool>>;

void DestroyStray(SceneObject& object, std::string_view problem)
{
    Log::Error("[SceneObjectPool] {} ({})", problem, object.Path());
    object.Destroy();
}

} // namespace

void SceneObjectPool::Pool::Init(Template source)
{
    Quillmore::RequireArgument(source, "template");
    recipe = std::move(source);
}

SceneObject& SceneObjectPool::Pool::Get(Vec3 position, Quat rotation, SceneObject* parent)
{
    if (poolDestroyed)
        throw std::logic_error("Cannot get object from destroyed pool");
    SceneObject* idle = PopIdle();
    SceneObject& object = idle ? *idle : recipe.Build(parent);
    if (idle)
        object.SetParent(parent, Keep::LocalPose);
    object.SetPositionAndRotation(position, rotation);
    // Tagged first, so that an instance may give itself back as soon as it is enabled.
    object.GetOrAdd<PoolID>().SetTemplateName(recipe.Name());
    object.SetActive(true);
    return object;
}

void SceneObjectPool::Pool::Return(SceneObject* object, bool deactivate)
{
    if (poolDestroyed || !object)
        return;
    if (deactivate)
        object->SetActive(false);
    object->SetParent(&Object());
    // An object that is being destroyed cannot be moved, and must not be handed out again meanwhile.
    if (object->Parent() == &Object())
        stack.emplace_back(object);
}

void SceneObjectPool::Pool::OnDestroy()
{
    poolDestroyed = true;
    while (SceneObject* idle = PopIdle())
        idle->DestroyNow();
}

SceneObject* SceneObjectPool::Pool::PopIdle()
{
    SceneObject* idle = nullptr;
    for (; !idle && !stack.empty(); stack.pop_back())
        idle = stack.back();
    return idle;
}

SceneObject& SceneObjectPool::Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent)
{
    return Instantiate(source, position, rotation, Vec3(1), parent);
}

SceneObject& SceneObjectPool::Instantiate(const Template& source, Vec3 position, Quat rotation, Vec3 scale,
                                          SceneObject* parent)
{
    SceneObject& object = GetPool(source).Get(position, rotation, parent);
    object.SetLocalScale(scale);
    return object;
}

SceneObject& SceneObjectPool::Instantiate(const Template& source, SceneObject& parent)
{
    return Instantiate(source, parent.Position(), parent.Rotation(), &parent);
}

void SceneObjectPool::Destroy(SceneObject* object, bool deactivate)
{
    if (!object || !object->IsAlive()) {
        Log::Warning("[SceneObjectPool] object is null");
        return;
    }
    PoolID* id = object->Find<PoolID>();
    if (!id) {
        DestroyStray(*object, "PoolID component not attached");
        return;
    }
    if (id->TemplateName().empty() || id->ObjectDestroyed())
        return;

    const PoolsByTemplate& pools = Global<PoolsByTemplate>();
    const auto entry = pools.find(id->TemplateName());
    if (entry == pools.end()) {
        DestroyStray(*object, "pool for object not exists");
        return;
    }
    id->SetTemplateName({});
    if (Pool* pool = entry->second)
        pool->Return(object, deactivate);
}

SceneObjectPool::Pool& SceneObjectPool::GetPool(const Template& source)
{
    Quillmore::RequireArgument(source, "template");
    Ref<Pool>& pool = Global<PoolsByTemplate>()[source.Name()];
    if (!pool) {
        SceneObject& object = SceneObject::Create("Pool");
        pool = object.Add<Pool>();
        pool->Init(source);
        Scenes::KeepAcrossScenes(object);
    }
    return *pool;
}

void SceneObjectPool::CleanupAllPools()
{
    PoolsByTemplate& pools = Global<PoolsByTemplate>();
    for (const auto& [name, pool] : pools)
        if (pool)
            pool->Object().DestroyNow();
    pools.clear();
}

} // namespace Vardello::Utils
