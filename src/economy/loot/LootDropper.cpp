/*
 * Turns loot records into pooled pickup objects in the world. A drop runs in a fixed order: read
 * the config, test the ground limit, find the style row of the record's type, spawn that row's
 * prefab, give the record to the pickup, and only then settle flight or rest, icon, colour and
 * label. The list form repeats this for each record. Nothing is remembered here between calls: the
 * counts come from the labels and from the pickups in the scenes.
 */
#include "economy/loot/LootDropper.h"

#include "combat/units/PlayerController.h"
#include "economy/loot/GroundLootIconVisual.h"
#include "economy/loot/LootKinds.h"
#include "economy/loot/LootPickupGeneric.h"
#include "economy/loot/LootWindows.h"
#include "economy/loot/SimLootConfig.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/SceneObjectPool.h"

namespace Vardello::Loot::LootDropper {

namespace {

/// How one kind of loot enters the world.
struct DropStyle {
    const std::type_info& kind;
    // A pointer to a member, so the table can be constant while the prefab is read at each spawn
    // from the config then current.
    Template SimLootConfig::*prefab;
    const char* prefabName;
    /// Above the origin.
    float height;
    // The fallback for a record that brings no colour of its own.
    Color color;
};

constexpr float HeadHeight = 1.62f;

// One row per concrete kind. A kind without a row gets no pickup, only a warning in Drop.
const DropStyle Styles[] = {
    {typeid(EnergyLoot), &SimLootConfig::energyPrefab, "energyPrefab", 0, {0.3f, 0.9f, 1}},
    {typeid(CurrencyLoot), &SimLootConfig::largeGoldPile, "goldPile", HeadHeight, {1, 0.85f, 0.2f}},
    {typeid(PotionChargeLoot), &SimLootConfig::potionChargePrefab, "potionChargePrefab", 0, {0.2f, 1, 0.3f}},
    {typeid(QuestCurrencyLoot),
     &SimLootConfig::questCurrencyPrefab,
     "questCurrencyPrefab",
     HeadHeight,
     {0.8f, 0.5f, 1}},
    {typeid(ShardsLoot), &SimLootConfig::shardsLootPrefab, "shardsLootPrefab", 0, {0.6f, 0.4f, 1}},
    {typeid(StatLoot), &SimLootConfig::statLootPrefab, "statLootPrefab", 0, {0, 1, 0.4f}},
    {typeid(GemsLoot), &SimLootConfig::gemsLootPrefab, "gemsLootPrefab", 0, {0, 1, 1}},
};

const DropStyle* StyleOf(const ALootable& loot)
{
    // Matches the exact dynamic type, so a class derived from a listed kind would need its own
    // row.
    const DropStyle* style = std::ranges::find_if(Styles, [&](const DropStyle& s) { return s.kind == typeid(loot); });
    return style == std::end(Styles) ? nullptr : style;
}

int CountResting(std::string_view lootViewKey)
{
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<LootPickupGeneric>(), [&](const auto* pickup) {
        return pickup->RequiresManualPickup() && pickup->loot->LootViewKey() == lootViewKey;
    }));
}

bool IsGroundFull(const SimLootConfig& config, const ALootable& loot, const IWorldLootLabels* labels)
{
    const std::string viewKey = loot.LootViewKey();
    int maxOnGround = -1;
    float ttlSeconds = -1;
    // No limit applies without labels to count by, without a config entry, or with a negative
    // maximum. Quest progress is exempted by type because it shares the view key CURRENCY with
    // CurrencyLoot and would otherwise fall under that limit.
    if (!labels || typeid(loot) == typeid(QuestCurrencyLoot) ||
        !config.TryGetGroundLimits(viewKey, maxOnGround, ttlSeconds) || maxOnGround < 0)
        return false;

    int count = labels->CountByLootViewKey(viewKey);
    // Pickups never expire, so those left behind in another street would otherwise end the supply for good.
    if (count >= maxOnGround && loot.CanCollect(Service<PlayerController>::Get()))
        count -= CountResting(viewKey);
    // With a limit of 5 and five labelled pickups, two of them resting, a record the player can
    // take now sees 5 - 2 = 3 and drops; one that the player has no room for sees 5 and does not.
    return count >= maxOnGround;
}

SceneObject* Spawn(const SimLootConfig& config, const DropStyle& style, Vec3 origin)
{
    Template prefab = config.*style.prefab;
    // Without a shards prefab the potion charge one is borrowed; height and colour still come from
    // the shards row.
    if (!prefab && style.kind == typeid(ShardsLoot))
        prefab = config.potionChargePrefab;
    if (!prefab) {
        Log::Error("[LootDropper] {} is not set in SimLootConfig", style.prefabName);
        return nullptr;
    }
    return &SceneObjectPool::Instantiate(prefab, origin + Axis::Up * style.height, Quat());
}

/// Shards and experience are told apart by their icon, not by their model.
void ApplyGroundIcon(SceneObject& object, const ALootable& loot, const SimLootConfig& config)
{
    if (const auto* shards = dynamic_cast<const ShardsLoot*>(&loot)) {
        object.SetName("ComboShardLootPickup");
        GroundLootIconVisual::ApplyComboShard(object, *shards, &config);
    } else if (const auto* stat = dynamic_cast<const StatLoot*>(&loot)) {
        object.SetName("StatLootPickup");
        GroundLootIconVisual::ApplyStat(object, *stat);
    }
}

} // namespace

void Drop(const LootList& loots, Vec3 origin)
{
    for (const LootPtr& loot : loots) {
        try {
            Drop(loot, origin);
        } catch (const std::exception& error) {
            Log::Error("[LootDropper] Failed to drop {}: {}", loot->LootViewKey(), error.what());
        }
    }
}

void Drop(const LootPtr& loot, Vec3 origin)
{
    const SimLootConfig* config = SimLootConfig::Current();
    if (!config)
        return Log::Error("[LootDropper] Cannot create loot: GameManager or its simLootConfig is missing");
    IWorldLootLabels* labels = Service<IWorldLootLabels>::Get();
    // A null record and a full ground both end the drop without a log line.
    if (!loot || IsGroundFull(*config, *loot, labels))
        return;

    const DropStyle* style = StyleOf(*loot);
    SceneObject* object = style ? Spawn(*config, *style, origin) : nullptr;
    if (!object)
        return Log::Warning("[LootDropper] No pickup was created for {}", loot->ToString());
    auto* pickup = object->Find<LootPickupGeneric>();
    if (!pickup)
        return Log::Error("[LootDropper] The pickup of {} has no LootPickupGeneric", loot->ToString());

    // Must come before the next call, which asks the record whether the player can take it; a
    // pickup with no record is set to fly.
    pickup->loot = loot;
    pickup->DecideAutoPickup(Service<PlayerController>::Get());
    ApplyGroundIcon(*object, *loot, *config);
    pickup->ApplyVfxColor(loot->LootColor().value_or(style->color));
    // Bound last, when the pickup already has its record, mode and colour.
    if (labels)
        labels->Bind(*pickup);
}

} // namespace Vardello::Loot::LootDropper
