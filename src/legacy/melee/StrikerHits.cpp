#include "legacy/melee/StrikerHits.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Melee {

void StrikerHits::Reset()
{
    m_HitsBuffer.clear();
    targetHitId = -1;
}

void StrikerHits::Track(std::int32_t strikerId)
{
    m_HitsBuffer[strikerId];
}

void StrikerHits::Collect(std::int32_t strikerId, const std::vector<StrikeOutput>& outputs,
                          const Engine::SceneObject& own, bool multiHit, bool multiTarget,
                          std::vector<StrikeOutput>& accepted)
{
    std::set<int>& struck = m_HitsBuffer[strikerId];
    if (multiHit)
        std::erase_if(struck, [&](int id) {
            return std::ranges::none_of(
                outputs, [id](const StrikeOutput& o) { return o.Object && o.Object->InstanceId() == id; });
        });
    for (const StrikeOutput& output : outputs) {
        const Engine::SceneObject* object = output.Object.Get();
        if (!object || object == &own || object->IsInside(own))
            continue;
        const int id = object->InstanceId();
        if (!multiTarget && targetHitId != -1 && targetHitId != id)
            continue;
        if (struck.contains(id))
            continue;
        targetHitId = id;
        accepted.push_back(output);
    }
}

void StrikerHits::Record(std::int32_t strikerId, int objectId)
{
    m_HitsBuffer[strikerId].insert(objectId);
}

void StrikerHits::Clear()
{
    for (auto& [id, struck] : m_HitsBuffer)
        struck.clear();
}

} // namespace Melee
