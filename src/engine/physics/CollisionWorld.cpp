/*
 * Files colliders in one bounding-volume tree per shelf and answers queries in two stages: the
 * tree picks candidates by their bounds, then BulletShape tests them exactly. Added or refiled
 * colliders wait in a list until Prepare files them, and Prepare also catches up with movers whose
 * pose version has changed, so it has to run before a tree is searched. The fixed step uses the
 * same search to compare the triggers around each solid mover with those remembered from before.
 * Differences are queued as crossings, and their events are raised at the end of the step.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletShape.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bit>

namespace Engine {

namespace {

/// Slack around each leaf of a tree, so that a walker is refiled only every few frames.
constexpr float LeafMargin = 0.4f;
/// Bounds the length of a ray, which keeps its arithmetic finite.
constexpr float LongestRay = 2000;

btDbvtVolume VolumeOf(const Solid& solid, float margin = 0)
{
    const Bounds bounds = solid.WorldBounds();
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents + margin));
}

// Lets a lambda receive the data pointer of each leaf that a tree search reaches, which here is
// the Proxy given to insert.
template <class Function>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Function function) : function(function) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { function(leaf->data); }

    Function function;
};

template <class Function>
void ForEachBit(std::uint64_t bits, Function function)
{
    // Each round clears the lowest set bit, so 0b10100 gives 2 and then 4.
    for (; bits != 0; bits &= bits - 1)
        function(std::countr_zero(bits));
}

std::uint64_t ShelvesFor(LayerMask mask, Triggers triggers)
{
    // Layer bits serve as shelf bits unchanged: a mask of layers 0 and 2 with triggers included
    // gives bits 0, 2 and 32.
    return mask | std::uint64_t{triggers == Triggers::Include} << 32;
}

} // namespace

CollisionWorld::CollisionWorld()
{
    AddFrameSystem(FramePhase::FixedStep, [this] { Step(); });
}

void CollisionWorld::Add(Collider& collider)
{
    if (freeProxies.empty()) {
        freeProxies.push_back(static_cast<int>(proxies.size()));
        // Leaves, movers and the unfiled list all keep pointers to proxies. A deque can grow at
        // its end without moving its elements, which a vector could not.
        proxies.emplace_back();
    }
    collider.proxy = freeProxies.back();
    freeProxies.pop_back();
    proxies[collider.proxy].collider = &collider;
    unfiled.push_back(&proxies[collider.proxy]);
}

void CollisionWorld::Remove(Collider& collider)
{
    Proxy& proxy = proxies[collider.proxy];
    // A collider that is switched off inside triggers leaves them; the exits wait in the queue for
    // the next step.
    for (const Ref<Collider>& trigger : proxy.triggersAround)
        crossings.push_back({trigger, collider, false});
    // A filed trigger that goes away is struck from what its visitors remember, so no exit is
    // queued for it.
    if (proxy.leaf && proxy.shelf == TriggerShelf)
        for (Proxy& other : proxies)
            std::erase(other.triggersAround, &collider);

    // Unfile needs the shelf and the leaf, so it comes before the proxy is cleared for reuse.
    Unfile(proxy);
    proxy = {};
    freeProxies.push_back(std::exchange(collider.proxy, -1));
}

void CollisionWorld::Refile(Collider& collider)
{
    Proxy& proxy = proxies[collider.proxy];
    // Unfile also drops a proxy that is still waiting, so it never stands in the list twice and is
    // not inserted twice.
    Unfile(proxy);
    unfiled.push_back(&proxy);
}

int CollisionWorld::ShelfOf(const Collider& collider)
{
    return collider.isTrigger ? TriggerShelf : collider.Object().Layer();
}

void CollisionWorld::File(Proxy& proxy)
{
    proxy.shelf = ShelfOf(*proxy.collider);
    proxy.solid = proxy.collider->WorldSolid();
    proxy.poseVersion = proxy.collider->Object().PoseVersion();
    proxy.movedSinceStep = true;

    Shelf& shelf = shelves[proxy.shelf];
    proxy.leaf = shelf.tree.insert(VolumeOf(proxy.solid, 0.01f), &proxy);
    // Static colliders stay out of the movers: their pose is not followed, and they are not tested
    // as visitors of triggers.
    if (!proxy.collider->isStatic)
        shelf.movers.push_back(&proxy);
    usedShelves |= ShelfMask{1} << proxy.shelf;
    triggersChanged |= proxy.shelf == TriggerShelf;
}

void CollisionWorld::Unfile(Proxy& proxy)
{
    if (!proxy.leaf) {
        std::erase(unfiled, &proxy);
        return;
    }
    shelves[proxy.shelf].tree.remove(std::exchange(proxy.leaf, nullptr));
    std::erase(shelves[proxy.shelf].movers, &proxy);
}

void CollisionWorld::FollowMove(Proxy& proxy)
{
    const std::uint32_t version = proxy.collider->Object().PoseVersion();
    if (version == proxy.poseVersion)
        return;
    proxy.poseVersion = version;
    proxy.solid = proxy.collider->WorldSolid();
    proxy.movedSinceStep = true;
    triggersChanged |= proxy.shelf == TriggerShelf;

    btDbvtVolume volume = VolumeOf(proxy.solid);
    // Bullet leaves the tree alone while the new volume still fits inside the leaf's old one.
    // Otherwise it adds the margin and inserts the leaf again.
    shelves[proxy.shelf].tree.update(proxy.leaf, volume, LeafMargin);
}

CollisionWorld::ShelfMask CollisionWorld::Prepare(ShelfMask wanted)
{
    // All waiting proxies are filed, whatever shelves are wanted, because their shelf is only
    // known once they are filed.
    for (Proxy* proxy : unfiled)
        File(*proxy);
    unfiled.clear();

    ForEachBit(wanted & usedShelves, [&](int shelf) {
        for (Proxy* proxy : shelves[shelf].movers)
            FollowMove(*proxy);
    });
    return wanted & usedShelves;
}

void CollisionWorld::Collect(const Solid& solid, ShelfMask searched, LayerMask mask)
{
    overlaps.clear();
    std::optional<BulletShape> shape;
    LeafVisitor visitor([&](void* data) {
        const Proxy& proxy = *static_cast<Proxy*>(data);
        // The trigger shelf mixes layers, so the mask is checked for each collider as well.
        if (!Layers::Contains(mask, proxy.collider->Object().Layer()))
            return;
        // The query's own shape is built once, and only if some candidate passes the mask.
        if (!shape)
            shape.emplace(solid);
        if (BulletShape(proxy.solid).Touches(*shape))
            overlaps.push_back(proxy.collider);
    });

    const btDbvtVolume volume = VolumeOf(solid);
    ForEachBit(searched, [&](int shelf) {
        const btDbvt& tree = shelves[shelf].tree;
        tree.collideTVNoStackAlloc(tree.m_root, volume, searchStack, visitor);
    });
    // Tree order depends on how the tree was built. Sorting makes results repeatable and lets
    // FindCrossings compare two lists element by element; the proxy index separates colliders on
    // one object.
    std::ranges::sort(overlaps, {}, [](const Collider* c) { return std::pair(c->Object().InstanceId(), c->proxy); });
}

const std::vector<Collider*>& CollisionWorld::Overlap(const Solid& solid, LayerMask mask, Triggers triggers)
{
    Collect(solid, Prepare(ShelvesFor(mask, triggers)), mask);
    return overlaps;
}

std::optional<RaycastHit> CollisionWorld::Raycast(const Ray& ray, float length, LayerMask mask, Triggers triggers)
{
    length = std::min(length, LongestRay);
    std::optional<RaycastHit> nearest;
    LeafVisitor visitor([&](void* data) {
        const Proxy& proxy = *static_cast<Proxy*>(data);
        if (!Layers::Contains(mask, proxy.collider->Object().Layer()))
            return;
        const auto hit = BulletShape(proxy.solid).Raycast(ray, length);
        // Leaves do not arrive in order of distance, so every candidate is tested and the nearest
        // kept.
        if (hit && (!nearest || hit->distance < nearest->distance))
            nearest = RaycastHit{proxy.collider, ray.PointAt(hit->distance), hit->normal, hit->distance};
    });

    ForEachBit(Prepare(ShelvesFor(mask, triggers)), [&](int shelf) {
        btDbvt::rayTest(shelves[shelf].tree.m_root, ToBullet(ray.origin), ToBullet(ray.PointAt(length)), visitor);
    });
    return nearest;
}

void CollisionWorld::FindCrossings(Proxy& visitor)
{
    Collect(visitor.solid, ShelfMask{1} << TriggerShelf, Layers::All);
    std::vector<Ref<Collider>>& before = visitor.triggersAround;
    // Both lists are in the same order, so an unchanged set ends here without a search.
    if (std::equal(before.begin(), before.end(), overlaps.begin(), overlaps.end()))
        return;

    for (const Ref<Collider>& trigger : before)
        if (std::ranges::find(overlaps, trigger.Get()) == overlaps.end())
            crossings.push_back({trigger, visitor.collider, false});
    for (Collider* trigger : overlaps)
        if (std::find(before.begin(), before.end(), trigger) == before.end())
            crossings.push_back({trigger, visitor.collider, true});
    before.assign(overlaps.begin(), overlaps.end());
}

void CollisionWorld::Step()
{
    // Refiling edits the lists of movers, so those that changed their layer are picked out first.
    std::vector<Collider*> misfiled;
    ForEachBit(usedShelves, [&](int shelf) {
        // This notices a changed isTrigger as well as a changed layer, though only on movers.
        for (const Proxy* proxy : shelves[shelf].movers)
            if (ShelfOf(*proxy->collider) != shelf)
                misfiled.push_back(proxy->collider);
    });
    for (Collider* collider : misfiled)
        Refile(*collider);

    // Layer shelves only: triggers are not tested against other triggers.
    ForEachBit(Prepare(~ShelfMask{0}) & Layers::All, [&](int shelf) {
        for (Proxy* proxy : shelves[shelf].movers)
            if (std::exchange(proxy->movedSinceStep, false) || triggersChanged)
                FindCrossings(*proxy);
    });
    triggersChanged = false;

    // Handlers may switch colliders on and off, so they run only now that nothing is being iterated.
    for (const Crossing& crossing : std::exchange(crossings, {})) {
        // References to destroyed colliders are empty by now. A visitor that is merely switched
        // off still counts, since that is how its exit gets reported.
        if (!crossing.trigger || !crossing.visitor || !crossing.trigger->IsActiveAndEnabled())
            continue;
        const auto& event = crossing.entered ? crossing.trigger->OnTriggerEnter : crossing.trigger->OnTriggerExit;
        Log::Guarded("Trigger", [&] { event.Raise(*crossing.visitor); });
    }
}

} // namespace Engine
