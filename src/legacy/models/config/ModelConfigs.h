#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "legacy/core/Config.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Content::Scripts::Units::Parameters {
enum class AttackTypes : std::int32_t { Unknown = 0, Melee = 1, Control = 2 };
} // namespace Content::Scripts::Units::Parameters

namespace Content::Scripts::Data::Scripts {

using Units::Parameters::AttackTypes;

enum class ComboTypes : std::int32_t { Attack = 0, Defend = 1 };
enum class ConstructionsType : std::int32_t { None = 0, Bed = 1, Doctor = 2, Home = 3 };
enum class ItemSlotType : std::int32_t { None = 0, Head = 1, Body = 2, Hands = 3, Legs = 4 };
enum class ItemType : std::int32_t { Equipment = 0, Quest = 1 };
enum class Rarity : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

/// What a location's scene component shows the models: its size on the minimap.
class LocationView : public Engine::Component {
public:
    /// x minimum, y minimum, width and height.
    virtual Engine::Rect Size() const = 0;
};

struct CurrencyEntry : DataModels::Entry {
    /// What a newly made currency record starts with.
    double initialValue = 0;
};

struct ConstructionEntry : DataModels::Entry {
    std::string minimapItemKey;
    ConstructionsType constructionType = ConstructionsType::None;
};

struct DropEntry : DataModels::Entry {
    std::vector<std::string> rewardKeys;
};

struct LocationConfig : DataModels::Entry {
    /// Wired by the scene that holds the location.
    Engine::Ref<LocationView> location;
    /// Counts as active while no location component has marked one.
    bool defaultActive = false;
    std::string mapKey;
};

struct MapItemConfig : DataModels::Entry {
    bool canRotate = false;
    float scale = 1;
};

struct MapConfig : DataModels::Entry {
    Engine::Vec2 sizeDelta{};
    float scale = 1;
};

struct TimedEffectEntry : DataModels::Entry {
    /// Wired by the scene: the effect to spawn.
    Engine::Template fx;
    /// Seconds.
    float lifeTime = 0;
    bool usePooling = false;
    /// Instances made ahead of need; also the pool's size when picking.
    std::int32_t poolPrewarmSize = 0;
};

struct BuffEntry : DataModels::Entry {
    AttackTypes attackType = AttackTypes::Unknown;
    bool enableStacking = false;
    /// 0 means no limit.
    std::int32_t maxStacking = 0;
    bool isInfinity = false;
    /// The key of the timed effect played when the buff is applied.
    std::string effectOnBuffApply;
    float effectOnBuffApplyDuration = 0;
};

struct ItemEntry : DataModels::Entry {
    ItemType type = ItemType::Equipment;
    ItemSlotType slotType = ItemSlotType::None;
};

struct ItemSlotEntry : DataModels::Entry {
    ItemSlotType itemSlotType = ItemSlotType::None;
};

enum class TrainingMode : std::int32_t { Business = 0, MiniGame = 1 };

/// The animator triggers of a training's station; the screens play them.
struct TrainingAnimationSet {
    std::string idleTrigger;
    std::string actionTrigger;
};

struct TrainingEntry : DataModels::Entry {
    /// The upgrade that a finished run grants experience; empty for none.
    std::string upgradeKey;
    /// Whether a finished run pays coins.
    bool hasReward = false;
    std::string constructionKey;
    std::string nextTrainingKey;
    std::string description;
    /// Whether the all-time progress has no cap.
    bool isUnlimited = false;
    TrainingAnimationSet animationSet;
    TrainingMode trainingMode = TrainingMode::Business;
};

struct UpgradeEntry : DataModels::Entry {
    /// The construction whose level gates the upgrade; empty for none.
    std::string constructionKey;
    /// The unit kind whose stats it raises.
    std::string unitUpgradeKey;
    std::string trainingUpgradeKey;
    std::string comboUpgradeKey;
    /// The timed effect played on a level-up.
    std::string upgradeEffect;
    /// The combo granted on a level-up.
    std::string rewardComboKeyAtUpgrade;
};

class CurrenciesModelConfig final : public Config<CurrencyEntry> {};
class ConstructionsModelConfig final : public Config<ConstructionEntry> {};
class DropsModelConfig final : public Config<DropEntry> {};
class LocationsModelConfig final : public Config<LocationConfig> {};
class MapItemsModelConfig final : public Config<MapItemConfig> {};
class MapsModelConfig final : public Config<MapConfig> {};
class TimedEffectsModelConfig final : public Config<TimedEffectEntry> {};
class BuffsModelConfig final : public Config<BuffEntry> {};
class ItemsModelConfig final : public Config<ItemEntry> {};
class ItemSlotsModelConfig final : public Config<ItemSlotEntry> {};
class TrainingsModelConfig final : public Config<TrainingEntry> {};
class UpgradesModelConfig final : public Config<UpgradeEntry> {};

} // namespace Content::Scripts::Data::Scripts
