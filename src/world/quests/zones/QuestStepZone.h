#pragma once

#include "combat/units/EnemySpawnParams.h"
#include "foundation/services/BaseCache.h"
#include "world/quests/zones/ZoneArea.h"
#include "world/systems/PlayerTrigger.h"

namespace Engine {
class Text;
}

namespace Vardello {
class Unit;
}

namespace Vardello::Quests::Zones {

enum class ZoneTypes { Survival, Hold };

/// So many enemies of one kind.
struct ZoneSpawnPreset {
    std::string unitKey = "enemy_girl";
    int count = 1;
    EnemySpawnParams enemyParams;

    /// One enemy girl with the default enemy settings.
    static ZoneSpawnPreset DefaultPreset() { return {}; }
};

/// One wave.
struct ZoneSpawnSegment {
    /// After the wave before it; the first wave comes at once.
    float intervalSeconds = 0;
    std::vector<ZoneSpawnPreset> presets;

    /// The preset that a new entry of the wave starts from.
    static ZoneSpawnPreset AddDefaultPreset() { return ZoneSpawnPreset::DefaultPreset(); }
};

/// An area in which a timed step is fought out. While active it sends waves of enemies and ticks the step's action.
class QuestStepZone : public Systems::PlayerTrigger {
public:
    std::string zoneKey;
    ZoneArea area;
    /// How far outside the area enemies appear.
    float outsideSpawnBuffer = 1;
    std::vector<ZoneSpawnSegment> zoneSpawnSegments;
    /// Shown while the zone is active.
    Ref<SceneObject> worldCanvasRoot;
    Ref<Text> timeText;

    virtual ZoneTypes ZoneType() const = 0;
    bool IsActive() const { return isActive; }
    /// Height is ignored.
    bool IsInside(Vec3 position) const { return area.Contains(position - Object().Position()); }

    /// Starts the waves from the first.
    void StartZone();
    /// Also takes the zone's enemies out of the world.
    void StopZone();
    /// While off, the waves wait.
    void SetSpawningEnabled(bool enabled) { spawningEnabled = enabled; }
    void SetRemainingTimeText(std::string_view text);
    void SetWorldCanvasActive(bool active);
    /// The zone's enemies that are still in the fight.
    const std::vector<Ref<Unit>>& SpawnedEnemies() const { return spawnedEnemies; }

    Event<QuestStepZone&> OnActivated;
    Event<QuestStepZone&> OnDeactivated;
    /// Raised whether the zone is active or not.
    Event<QuestStepZone&> OnPlayerEntered;
    Event<QuestStepZone&> OnPlayerExited;
    /// Every frame while active, with the frame's scaled seconds.
    Event<float> OnTick;

protected:
    void OnStart() override;
    void OnUpdate() override;
    /// A world point for the next enemy, outside the area or inside it.
    virtual Vec3 GetSpawnPosition(bool outside) const = 0;
    /// Whether the next enemy comes from outside the area.
    virtual bool ShouldSpawnOutside() const { return true; }

    /// Empty for a key that the game does not know.
    static Template FindUnitTemplate(std::string_view unitKey);
    static Vec3 NearestWalkable(Vec3 position);

private:
    void OnDestroy() override;
    void OnPlayerEnter(PlayerController&) override { OnPlayerEntered.Raise(*this); }
    void OnPlayerExit(PlayerController&) override { OnPlayerExited.Raise(*this); }

    void SpawnDueSegment();
    void SpawnPreset(const ZoneSpawnPreset& preset);

    std::vector<Ref<Unit>> spawnedEnemies;
    std::size_t segmentIndex = 0;
    float nextSegmentReadyTime = 0;
    bool isActive = false;
    bool spawningEnabled = true;
};

/// The quest zones by key.
class QuestZonesCache : public BaseCache<std::string, QuestStepZone> {
public:
    static QuestZonesCache& Instance() { return Global<QuestZonesCache>(); }

    /// False for an empty or taken key; a key that another zone holds is also an error in the log.
    bool RegisterUnique(const std::string& key, QuestStepZone& zone);
};

} // namespace Vardello::Quests::Zones
