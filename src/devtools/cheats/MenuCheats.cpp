/*
 * Does the work behind the menu's buttons and words the notice that each returns. Some cheats get
 * the player from the caller; the rest find their targets through services, caches or a scene
 * search, and answer with a short notice when a needed service, zone or portal is absent. Where a
 * notice gives a count, it is gathered during the same pass that makes the change.
 */
#include "devtools/cheats/MenuCheats.h"

#include "combat/combos/PlayerComboSlots.h"
#include "combat/combos/RuntimeCombo.h"
#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "combat/units/SpawnersCache.h"
#include "devtools/cheats/LiveUnits.h"
#include "devtools/cheats/ProgressCheats.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Waits.h"
#include "ui/screens/minimap/MinimapWindow.h"
#include "world/map/LongTermPortal.h"
#include "world/map/MapZone.h"

namespace Vardello::Cheats::MenuCheats {

using Map::LongTermPortal;
using Map::MapZone;

namespace {

constexpr float LethalDamage = 9999999;

// Opening has to wait until the closing has finished; without the wait, both would run on the same
// zone at once.
Task<> Reopen(MapZone& zone)
{
    co_await WaitFor(zone.CloseZone());
    zone.OpenZone();
}

// Lets the log line in OpenZoneByKey name optional objects without a null check at each.
std::string PlaceOf(const SceneObject* object)
{
    return object ? PositionText(object->Position()) : "null";
}

} // namespace

std::string UnlockAllCombos(PlayerController& player)
{
    return fmt::format("🔓 Unlocked {} combos", UnlockEveryCombo(player));
}

std::string UnlockAllSlots()
{
    Combat::PlayerComboSlots* slots = Service<Combat::PlayerComboSlots>::Get();
    // The slots are unlocked while the notice is formatted, and the call's result is the number
    // shown.
    return slots ? fmt::format("🗝 Unlocked {} slots", slots->UnlockAllSlotsCheat()) : "no slots service";
}

std::string MaxAllCombos(PlayerController& player)
{
    return fmt::format("⬆️ Maxed {} combos", MaxEveryCombo(player));
}

std::string AddShardToUnlocked(PlayerController& player)
{
    int count = 0;
    // Locked combos get no shard and aren't counted: with 12 combos, 5 of them unlocked, the
    // notice says 5.
    for (const auto& combo : player.combos.Items())
        if (combo->IsUnlocked()) {
            player.wallet->Add(CurrencyNames::GetShardKey(combo->Key()), 1);
            ++count;
        }
    return fmt::format("✨ +1 shard to {} combos", count);
}

std::string ResetComboCooldowns(PlayerController& player)
{
    for (const auto& combo : player.combos.Items())
        combo->ResetCooldown();
    return "⏱ Combo CDs reset";
}

std::string AddCurrency(PlayerController& player, const std::string& key, double amount)
{
    player.wallet->Add(key, amount);
    return fmt::format("+{} {}", amount, key);
}

std::string FullHeal(PlayerController& player)
{
    player.SetHp(player.hpMax.Value());
    return "❤️ Full heal";
}

std::string FullEnergy(PlayerController& player)
{
    // The cap is read at each press, so a raised maximum is respected.
    player.SetEnergy(static_cast<float>(Stats::GlobalStats::EnergyMax().Value()), true);
    return "⚡ Full energy";
}

std::string AddStats(PlayerController& player, float amount)
{
    for (const Stats::MainStatType type : TrainedStats)
        player.stats.GetByType(type)->AddExp(amount);
    return fmt::format("📈 +{} to all stats", amount);
}

std::string OpenAllZones()
{
    int count = 0;
    // Walks a copy of the cache's values, so the loop stays valid even if opening a zone changes
    // the cache. Open zones are skipped and don't count.
    for (MapZone* zone : std::vector(Map::MapZonesCache::Instance().Values()))
        if (zone && !zone->IsOpen()) {
            zone->OpenZone();
            ++count;
        }
    return fmt::format("🗺 Opened {} zones", count);
}

std::string RevealAllFog()
{
    UI::Minimap::MinimapWindow* minimap = Service<UI::Minimap::MinimapWindow>::Get();
    if (!minimap)
        return "no minimap";
    minimap->CheatRevealAllFog();
    return "🌫 Fog revealed";
}

std::string KillAllEnemies()
{
    PlayerController* player = Service<PlayerController>::Get();
    // The list is complete before the first blow, so deaths during the loop can't disturb it. Its
    // size is the number in the notice.
    const std::vector<Unit*> enemies = LivingEnemies();
    for (Unit* enemy : enemies)
        enemy->TakeDamage(player, nullptr, LethalDamage);
    return fmt::format("💀 Killed {} enemies", enemies.size());
}

std::string SkipSpawnerCooldownHours(int hours)
{
    const TimeSpan span = TimeSpan::FromHours(hours);
    int affected = 0, ready = 0;
    // A copy again, for the same reason as in OpenAllZones. Spawners that aren't on a clear
    // cooldown are passed over.
    for (Spawner* spawner : std::vector(SpawnersCache::Instance().Values())) {
        if (!spawner || !spawner->IsOnClearCooldown())
            continue;
        // Must be read before the skip, which changes it. For 5 hours the span is 18000 seconds: a
        // spawner with 14400 left counts as affected and ready, one with 20000 left only as
        // affected.
        const float remaining = spawner->CooldownRemaining();
        if (spawner->CheatSkipClearCooldown(span)) {
            ++affected;
            ready += span.TotalSeconds() >= remaining;
        }
    }
    const std::string notice = fmt::format("⏩ Spawners -{}h: {} affected", hours, affected);
    // The ready part appears only when there is something to tell, as in "3 affected, 1 ready".
    return ready > 0 ? fmt::format("{}, {} ready", notice, ready) : notice;
}

std::string OpenZoneByKey(const std::string& key)
{
    MapZone* zone = Map::MapZonesCache::Instance().Get(key);
    if (!zone)
        return fmt::format("no zone '{}'", key);

    const PlayerController* player = Service<PlayerController>::Get();
    // Logged before anything opens or closes, so the positions are those from before the cheat.
    // The camera position and the player may be absent and then show as "null".
    Log::Info("[Cheat] OpenZone '{}'  zone.pos={}  focusPoint={}  customCameraPos={}  player={}", key,
              PlaceOf(&zone->Object()), PlaceOf(&zone->FocusPoint()), PlaceOf(zone->customCameraPosition),
              PlaceOf(player ? &player->Object() : nullptr));
    if (zone->IsOpen()) {
        // The reopening runs as a task of its own, and the notice is returned without waiting for
        // it to end.
        StartTask(*zone, Reopen(*zone));
        return fmt::format("🗺 '{}' already open — refocusing", key);
    }
    zone->OpenZone();
    return fmt::format("🗺 Opened '{}'", key);
}

std::string ResetPortalState()
{
    std::size_t count = 0;
    // Inactive portals are included. The count adds up all slots of each portal, also those that
    // weren't lit.
    for (LongTermPortal* portal : Scenes::FindAll<LongTermPortal>(Inactive::Include)) {
        portal->ResetProgress();
        count += portal->slots.size();
    }
    return fmt::format("💡 Reset {} lamp slots — kill the boss again to trigger the fly-in", count);
}

std::string ForceLampFlyIn()
{
    const std::vector<LongTermPortal*> portals = Scenes::FindAll<LongTermPortal>(Inactive::Include);
    if (portals.empty())
        return "no LongTermPortal in scene";

    const auto flagText = [](bool flag) { return flag ? "True" : "False"; };
    int count = 0;
    for (LongTermPortal* portal : portals)
        for (LongTermPortal::Slot& slot : portal->slots) {
            // Logs each slot before the test, so skipped slots show up too, with the flags that
            // explain why.
            Log::Info("[Cheat] Portal slot spawner='{}' activated={} playbackStarted={}", slot.spawnerKey,
                      flagText(slot.Activated()), flagText(slot.playbackStarted));
            // Both flags must be clear. A slot whose playback has started but isn't activated yet
            // would otherwise be fired a second time.
            if (!slot.Activated() && !slot.playbackStarted) {
                portal->OnBossCleared(slot, false);
                ++count;
            }
        }
    return fmt::format("💡 Force-fired {} lamp slots", count);
}

} // namespace Vardello::Cheats::MenuCheats
