#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace Content::Scripts {

/// What the quests need of the world's loot: the units' loot system fills the slot Service<ILootSpawnSystem>.
class ILootSpawnSystem {
public:
    virtual ~ILootSpawnSystem() = default;
    /// Grants every reward of the drop at once; nothing for an empty key or one that names no drop.
    virtual void CollectImmediate(const std::string& dropKey) = 0;
};

/// What the quests need of the world's step pointers: the units' pointer system fills Service<IQuestPointers>.
class IQuestPointers {
public:
    virtual ~IQuestPointers() = default;
    /// Forgets the pointer of the step, if there is one.
    virtual void RemovePointer(const std::string& stepGuid) = 0;
};

} // namespace Content::Scripts

namespace Content::Scripts {

/// What a dialogue step needs of the world's NPCs: the units' NPC registry fills Service<INpcsCache>.
class INpcsCache {
public:
    virtual ~INpcsCache() = default;
    /// Where the NPC registered under the key stands; none when it is not in the scene.
    virtual std::optional<Engine::Vec3> GetNpcPosition(const std::string& npcKey) const = 0;
};

} // namespace Content::Scripts
