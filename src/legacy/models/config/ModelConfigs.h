#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "legacy/core/Config.h"
#include "legacy/melee/MeleeTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Melee {
class TStrikerShapeConfig;
}

namespace Content::Scripts::Utils {
struct ComboItemAsset;
}

namespace Content::Scripts::Units {

/// The weight classes of a unit kind.
enum class UnitGroupFlags : std::int32_t { None = 0, Light = 1, Medium = 2, Heavy = 4 };

} // namespace Content::Scripts::Units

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
/// The rarity that a saved number names; one that names none, which only a damaged file holds, is Common.
constexpr Rarity SavedRarity(std::int32_t saved)
{
    return saved >= 0 && saved <= static_cast<std::int32_t>(Rarity::Legendary) ? static_cast<Rarity>(saved)
                                                                               : Rarity::Common;
}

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

struct ComboSlotEntry : DataModels::Entry {
    /// The melee key that the slot stands for.
    Melee::MeleeKey slotType = Melee::MeleeKey::A;
};

struct ComboEntry : DataModels::Entry {
    /// The combo's skill hits, in playing order; one may come more than once.
    std::vector<std::string> skillHitKeys;
    ComboTypes type = ComboTypes::Attack;
    bool availableForPlayer = false;
    /// The weight classes it may be used against.
    Units::UnitGroupFlags targetGroupFlags = Units::UnitGroupFlags::None;
    std::string developComboWeight;
    /// Whether it is refused against a target that is attacking.
    bool unAvailableIfTargetInAttack = false;
    bool requiresContinuousInput = false;
};

/// One strike of a combo: its combo item and the game's own rules for the hit.
struct SkillHitEntry : DataModels::Entry {
    Melee::MeleeMode meleeMode = Melee::MeleeMode::Tap;
    /// Seconds after which a charge lets go by itself.
    float autoReleaseTimeout = 0;
    /// Wired by the scene: the combo item, copied once per melee key.
    std::shared_ptr<const Utils::ComboItemAsset> comboItemAsset;
    /// The damage skips the target's attack resistance.
    bool pureHit = false;
    float cameraShakeImpulse = 0;
    float ragdollForceMultiplier = 0;
    bool nonTarget = false;
    bool useReactionStateOnTarget = false;
    /// Seconds.
    float reactionStateOnTargetDuration = 0;
    bool canFallback = false;
    // Written onto the combo item's skill, which every user of that skill shares.
    bool allowMultiTargetHit = false;
    bool allowMultiHit = false;
    bool disableCollisionBetweenChars = false;
    /// Wired by the scene; none for a hit that cannot be interrupted.
    std::shared_ptr<const Utils::ComboItemAsset> interruptComboItemAsset;
    /// Seconds.
    float interruptComboTime = 0;
    AttackTypes attackType = AttackTypes::Unknown;
    bool stopPlaybackWhenTargetDie = false;
    bool ownerCantFallbackWhenUse = false;
    bool ignoreTargetCantFallbackWhenUse = false;
    /// Names of stats whose unit parameters the hit counts for, one hit each.
    std::vector<std::string> limbs;
    /// Wired by the scene: the run-time shapes of the strikers it uses.
    std::vector<std::shared_ptr<Melee::TStrikerShapeConfig>> strikerShapeConfigs;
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
class ComboSlotsModelConfig final : public Config<ComboSlotEntry> {};
class CombosModelConfig final : public Config<ComboEntry> {};
class SkillHitsModelConfig final : public Config<SkillHitEntry> {};

} // namespace Content::Scripts::Data::Scripts
