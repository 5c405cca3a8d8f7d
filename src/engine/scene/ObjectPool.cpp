/*
 * Keeps one pool per template name in a global map and hands its instances out again instead of
 * building new ones. Get takes a spare or builds one, tags it with the template's name and
 * activates it. Release uses that tag to find the pool, clears it and passes the instance to
 * Return, so an empty tag means already back. The lists hold Refs, which turn null when their
 * target is destroyed and are swept out later.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Engine {

namespace {

using PoolsByTemplate = std::map<std::string, Ref<ObjectPool::Pool>>;

void RequireTemplate(const Template& source)
{
    if (!source)
        throw std::invalid_argument("Argument 'template' must not be null");
}

} // namespace

void ObjectPool::Pool::Init(Template source)
{
    RequireTemplate(source);
    recipe = std::move(source);
}

SceneObject& ObjectPool::Pool::Get(Vec3 position, Quat rotation, SceneObject* parent, float lifetime)
{
    if (poolDestroyed)
        throw std::logic_error("Cannot get object from destroyed pool");
    SceneObject* reused = PopIdle();
    SceneObject& object = reused ? *reused : Make();
    object.SetParent(parent, Keep::LocalPose);
    object.SetPositionAndRotation(position, rotation);
    // Tagged first, so that an instance may give itself back as soon as it is enabled.
    PoolMember& member = object.GetOrAdd<PoolMember>();
    member.SetTemplateName(recipe.Name());
    // With a lifetime of 2 at scaled time 10 the instance expires at 12; infinity tells OnUpdate
    // to stop watching it.
    member.expiresAt =
        lifetime < 0 ? std::numeric_limits<double>::infinity() : Time::PreciseNow(Clock::Scaled) + lifetime;
    // An instance given back and picked again before the next update may still be listed; it then
    // just gets the new expiry.
    if (lifetime >= 0 && std::ranges::find(timed, &member, &Ref<PoolMember>::Get) == timed.end())
        timed.emplace_back(member);
    object.SetActive(true);
    return object;
}

void ObjectPool::Pool::Return(SceneObject* object, bool deactivate)
{
    if (poolDestroyed || !object)
        return;
    // Switched off before the move, so OnDisable still sees the parent that the instance was used
    // under.
    if (deactivate)
        object->SetActive(false);
    object->SetParent(&Object());
    // An object that is being destroyed cannot be moved, and must not be handed out again meanwhile.
    if (object->Parent() == &Object())
        idle.emplace_back(object);
}

void ObjectPool::Pool::Prewarm(int count)
{
    if (poolDestroyed)
        return;
    // Count includes what is handed out: with 3 out and 2 idle, a count of 8 builds 3 more.
    while (Count() < count)
        idle.emplace_back(&Make());
}

void ObjectPool::Pool::Trim(int keep)
{
    std::erase_if(idle, [](const Ref<SceneObject>& instance) { return !instance; });
    while (std::ssize(idle) > std::max(keep, 0)) {
        idle.back()->Destroy();
        idle.pop_back();
    }
}

int ObjectPool::Pool::Count()
{
    std::erase_if(made, [](const Ref<SceneObject>& instance) { return !instance; });
    return static_cast<int>(made.size());
}

SceneObject& ObjectPool::Pool::Make()
{
    SceneObject& object = recipe.Build(&Object());
    made.emplace_back(object);
    return object;
}

void ObjectPool::Pool::OnUpdate()
{
    const double now = Time::PreciseNow(Clock::Scaled);
    // Collected first and released afterwards, because Release runs OnDisable callbacks, which may
    // call Get and append to timed.
    std::vector<Ref<SceneObject>> expired;
    // An instance leaves the watch once it is back, gone or handed out again for good.
    std::erase_if(timed, [&](const Ref<PoolMember>& member) {
        if (!member || member->TemplateName().empty() || std::isinf(member->expiresAt))
            return true;
        if (member->expiresAt > now)
            return false;
        expired.emplace_back(member->Object());
        return true;
    });
    for (const Ref<SceneObject>& instance : expired)
        if (instance)
            Release(*instance);
}

void ObjectPool::Pool::OnDestroy()
{
    // Set before any spare's callbacks run, so that Get throws and Return and Prewarm do nothing
    // from here on.
    poolDestroyed = true;
    while (SceneObject* spare = PopIdle())
        spare->DestroyNow();
}

SceneObject* ObjectPool::Pool::PopIdle()
{
    SceneObject* spare = nullptr;
    // The pop also follows the pass that finds a live spare, so that one leaves the list too,
    // along with the dead entries behind it.
    for (; !spare && !idle.empty(); idle.pop_back())
        spare = idle.back();
    return spare;
}

SceneObject& ObjectPool::Pick(const Template& source, Vec3 position, Quat rotation, int size, float lifetime,
                              SceneObject* parent)
{
    Pool& pool = PoolOf(source);
    // Prewarmed before Get, so the size includes the instance handed out: 5 on a new pool leaves 4
    // idle.
    pool.Prewarm(size);
    return pool.Get(position, rotation, parent, lifetime);
}

ObjectPool::Return ObjectPool::Release(SceneObject& object, bool deactivate)
{
    PoolMember* member = object.Find<PoolMember>();
    if (!member)
        return Return::NotPooled;
    if (member->TemplateName().empty() || member->ObjectDestroyed())
        return Return::AlreadyBack;
    const PoolsByTemplate& pools = Global<PoolsByTemplate>();
    const auto entry = pools.find(member->TemplateName());
    if (entry == pools.end())
        return Return::NoPool;
    // Cleared before Return, so that an OnDisable which releases the instance again gets
    // AlreadyBack and does not file it twice.
    member->SetTemplateName({});
    if (Pool* pool = entry->second)
        pool->Return(&object, deactivate);
    return Return::Kept;
}

ObjectPool::Return ObjectPool::Release(SceneObject& object, const Template& source)
{
    PoolOf(source);
    object.GetOrAdd<PoolMember>().SetTemplateName(source.Name());
    return Release(object);
}

void ObjectPool::Dispose(SceneObject& object)
{
    // Without a tag, a Release before the frame ends cannot put the doomed instance back among the
    // idle ones.
    if (PoolMember* member = object.Find<PoolMember>())
        member->SetTemplateName({});
    object.Destroy();
}

void ObjectPool::Prewarm(const Template& source, int count)
{
    PoolOf(source).Prewarm(count);
}

void ObjectPool::Trim(const Template& source, int keep)
{
    if (!source)
        return;
    const PoolsByTemplate& pools = Global<PoolsByTemplate>();
    if (const auto entry = pools.find(source.Name()); entry != pools.end() && entry->second)
        entry->second->Trim(keep);
}

ObjectPool::Pool& ObjectPool::PoolOf(const Template& source)
{
    RequireTemplate(source);
    // The name alone is the key, so templates of the same name share the pool built from the
    // first. A destroyed pool leaves a null Ref here and is made anew.
    Ref<Pool>& pool = Global<PoolsByTemplate>()[source.Name()];
    if (!pool) {
        SceneObject& object = SceneObject::Create("Pool");
        pool = object.Add<Pool>();
        pool->Init(source);
        Scenes::KeepAcrossScenes(object);
    }
    return *pool;
}

void ObjectPool::DisposeAll()
{
    PoolsByTemplate& pools = Global<PoolsByTemplate>();
    for (const auto& [name, pool] : pools)
        if (pool)
            pool->Object().DestroyNow();
    pools.clear();
}

} // namespace Engine
