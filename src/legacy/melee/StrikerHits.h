#pragma once

#include "legacy/melee/StrikerShape.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Melee {

/// What the strikers of one skill have struck: per striker id, the objects that it has hit, and the one target that a
/// skill which may hit only one is bound to once it has touched it.
class StrikerHits {
public:
    /// A new skill: nobody has been struck, and no target is bound.
    void Reset();
    /// The striker takes part; strikers that share an id share one record.
    void Track(std::int32_t strikerId);
    /// Appends the outputs of the striker's frame that are new blows, in order. The attacker's own object and what
    /// lies inside it are never struck; with multi-hit, an object that left the striker may be struck again.
    void Collect(std::int32_t strikerId, const std::vector<StrikeOutput>& outputs, const Engine::SceneObject& own,
                 bool multiHit, bool multiTarget, std::vector<StrikeOutput>& accepted);
    /// The striker has struck the object: it strikes it no more until it leaves (multi-hit) or the skill ends.
    void Record(std::int32_t strikerId, int objectId);
    /// Every striker may strike everyone again.
    void Clear();

private:
    /// Per striker id, the instance ids of the objects that it has struck.
    std::map<std::int32_t, std::set<int>> m_HitsBuffer;
    int targetHitId = -1;
};

} // namespace Melee
