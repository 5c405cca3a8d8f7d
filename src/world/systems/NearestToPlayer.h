#pragma once

#include "foundation/Prelude.h"

#include <limits>
#include <vector>

namespace Vardello {

/// The player's object, or null.
SceneObject* FindPlayerObject();

/// Of the components that pass the test, the one nearest to the player; the earlier wins a tie. May be null.
template <class T, class Test>
T* NearestToPlayer(const std::vector<Ref<T>>& candidates, Test test)
{
    const SceneObject* player = FindPlayerObject();
    if (!player)
        return nullptr;
    T* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (T* candidate : candidates) {
        if (!candidate || !test(*candidate))
            continue;
        const float distance = SqrLength(candidate->Object().Position() - player->Position());
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

/// The object of a component that may be missing.
inline SceneObject* ObjectOf(const Component* component)
{
    return component ? &component->Object() : nullptr;
}

} // namespace Vardello
