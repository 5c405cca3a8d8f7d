#pragma once

// Private to the physics folder: this header brings in Bullet.
#include "engine/physics/Physics.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <deque>
#include <vector>

namespace Engine {

/// Knows where every collider is, answers queries, and raises trigger events in each fixed step.
///
/// Nothing tells it when an object moves, so a query first looks over the colliders that might have. To keep that cheap
/// they are filed by layer: a ray against the walls never looks at the fighters.
class CollisionWorld {
public:
    CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Reads the collider's fields and layer again before the next query.
    void Refile(Collider& collider);

    /// In the order in which their objects were made; the list holds until the next query.
    const std::vector<Collider*>& Overlap(const Solid& solid, LayerMask mask, Triggers triggers);
    std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask mask, Triggers triggers);

private:
    /// Bits 0 to 31 stand for the solid colliders of each layer, and the next for all triggers.
    using ShelfMask = std::uint64_t;
    static constexpr int TriggerShelf = 32;

    struct Proxy {
        /// Null while the proxy is free. A collider removes itself before it is destroyed.
        Collider* collider = nullptr;
        /// Null until filed.
        btDbvtNode* leaf = nullptr;
        int shelf = 0;
        Solid solid;
        std::uint32_t poseVersion = 0;
        bool movedSinceStep = false;
        std::vector<Ref<Collider>> triggersAround;
    };

    struct Shelf {
        btDbvt tree;
        std::vector<Proxy*> movers;
    };

    struct Crossing {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        bool entered;
    };

    static int ShelfOf(const Collider& collider);
    void File(Proxy& proxy);
    void Unfile(Proxy& proxy);
    void FollowMove(Proxy& proxy);
    /// Brings the shelves up to date, and returns those of them that hold anything.
    ShelfMask Prepare(ShelfMask wanted);
    /// Fills overlaps from shelves that are up to date.
    void Collect(const Solid& solid, ShelfMask searched, LayerMask mask);
    void FindCrossings(Proxy& visitor);
    void Step();

    std::deque<Proxy> proxies;
    std::vector<int> freeProxies;
    std::vector<Proxy*> unfiled;
    std::array<Shelf, TriggerShelf + 1> shelves;
    ShelfMask usedShelves = 0;
    bool triggersChanged = false;
    std::vector<Crossing> crossings;
    std::vector<Collider*> overlaps;
    btNodeStack searchStack;
};

} // namespace Engine
