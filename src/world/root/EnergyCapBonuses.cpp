/*
 * Adds three flat modifiers to the global energy cap: for the quest, the shop and the open zones.
 * The modifiers are functions that read the current state when the stat evaluates them, so nothing
 * is added or removed later. Instead, zone events and the quest's completion invalidate the stat,
 * which makes it ask again.
 */
#include "world/root/EnergyCapBonuses.h"

#include "combat/stats/GlobalStats.h"
#include "world/map/MapNames.h"
#include "world/map/MapZone.h"
#include "world/quests/QuestNames.h"
#include "world/quests/QuestStorage.h"
#include "world/root/GameManager.h"

namespace Vardello {

namespace {

constexpr std::string_view BonusQuestKey = GameManager::ENERGY_CAP_QUEST_KEY;

struct LastReportedZoneBonus {
    // No bonus is negative, so the first evaluation differs from this and is logged.
    double value = -1;
};

bool IsZoneOpen(std::string_view key)
{
    const Map::MapZone* zone = Map::MapZonesCache::Instance().Get(std::string(key));
    // A zone that is not registered counts as closed.
    return zone && zone->IsOpen();
}

void InvalidateCap()
{
    Stats::GlobalStats::EnergyMax().Invalidate();
}

} // namespace

EnergyCapBonuses::EnergyCapBonuses(Quests::QuestStorage& quests, Savable<bool>& questBonusUnlocked)
    : questBonusUnlocked(questBonusUnlocked)
{
    AddModifiers();

    Map::MapZonesCache& zones = Map::MapZonesCache::Instance();
    // Subscribing covers zones that register later, and the loop below covers those already there.
    zones.OnRegister.Subscribe(*this, [this](const std::string&, Map::MapZone& zone) { BindZone(zone); });
    for (Map::MapZone* zone : zones.Values())
        if (zone)
            BindZone(*zone);

    // The quest may have been completed before this object began to listen, in which case no event
    // would come.
    if (quests.IsCompleted(BonusQuestKey))
        UnlockQuestBonus();
    quests.OnQuestCompleted.Subscribe(*this, [this](const Quests::RuntimeQuest& quest) {
        if (quest.Key() == BonusQuestKey)
            UnlockQuestBonus();
    });
}

double EnergyCapBonuses::FromOpenZones()
{
    double bonus = 0;
    // With zone2 and zone4 open and zone3 closed, this gives 25 + 25 = 50.
    for (const auto& [key, zoneBonus] : GameManager::EnergyCapByOpenZone)
        bonus += IsZoneOpen(key) ? zoneBonus : 0;
    const bool zone2 = IsZoneOpen(Map::MapZoneNames::ZONE_2);
    const bool zone3 = IsZoneOpen(Map::MapZoneNames::ZONE_3);
    const bool zone4 = IsZoneOpen(Map::MapZoneNames::ZONE_4);
    // This runs on each evaluation of the cap, so a line is logged only when the sum has changed.
    // The three flags serve the log alone.
    if (std::exchange(Global<LastReportedZoneBonus>().value, bonus) != bonus)
        Log::Info("[EnergyCapDbg] modifier eval changed: bonus={} z2={} z3={} z4={}", bonus, zone2, zone3, zone4);
    return bonus;
}

void EnergyCapBonuses::AddModifiers()
{
    using Stats::StatType;
    Stats::Stat& cap = Stats::GlobalStats::EnergyMax();
    const auto fromQuest = [this] { return questBonusUnlocked.Value() ? QuestBonus : 0; };
    const auto fromShop = [] { return Stats::GlobalStats::ShopEnergyCapBonus().Value(); };
    cap.AddModifier(StatType::Flat, fromQuest, "QuestRewards", "energy_cap_from_strange_energy", *this);
    cap.AddModifier(StatType::Flat, fromShop, "ShopPurchases", "energy_cap_from_shop", *this);
    cap.AddModifier(StatType::Flat, FromOpenZones, "MapZones", "energy_cap_from_zones", *this);
}

void EnergyCapBonuses::BindZone(Map::MapZone& zone)
{
    for (Event<Map::MapZone&>* event : {&zone.OnZoneOpened, &zone.OnZoneClosed}) {
        // A zone can be bound more than once, and dropping the old subscription first keeps it to
        // one handler per event.
        event->Unsubscribe(*this);
        event->Subscribe(*this, InvalidateCap);
    }
    // The zone may already be open when it is bound, without an event to follow.
    InvalidateCap();
}

void EnergyCapBonuses::UnlockQuestBonus()
{
    if (questBonusUnlocked.Value())
        return;
    // The cell must be set before the cap is invalidated, so that a new evaluation already finds
    // the bonus.
    questBonusUnlocked.SetValue(true);
    InvalidateCap();
}

} // namespace Vardello
