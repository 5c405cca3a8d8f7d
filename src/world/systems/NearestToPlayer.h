#pragma once

#include "foundation/Prelude.h"
#include "foundation/util/Best.h"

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
    Best<T> nearest;
    for (T* candidate : candidates)
        if (candidate && test(*candidate))
            nearest.Offer(*candidate, -SqrLength(candidate->Object().Position() - player->Position()));
    return nearest.winner;
}

/// The object of a component that may be missing.
inline SceneObject* ObjectOf(const Component* component)
{
    return component ? &component->Object() : nullptr;
}

} // namespace Vardello
