/*
 * Builds the table of sections, rows and buttons that the cheat window holds. Building it runs no
 * cheat: every button carries a closure, and the text that the closure returns is the notice for
 * the window. Cheats that act on the player are wrapped by one helper, which looks the player up
 * at each press; the others go into the table as plain functions or small lambdas.
 */
#include "devtools/cheats/CheatMenuSections.h"

#include "devtools/cheats/CheatMenuOverlay.h"

#include "combat/units/PlayerController.h"
#include "devtools/cheats/MenuCheats.h"
#include "devtools/gui/Gui.h"
#include "economy/wallet/CurrencyNames.h"

namespace Vardello::Cheats {

using namespace MenuCheats;

namespace {

/// Binds a cheat to the player of the moment, and to its other arguments.
template <class Cheat, class... Args>
std::function<std::string()> OnPlayer(Cheat cheat, Args... args)
{
    // Captures by value, because the closure outlives this call and its parameters. The lookup
    // sits inside, so the table can be built before there is a player and still works after the
    // player is replaced.
    return [=] {
        PlayerController* player = Service<PlayerController>::Get();
        return player ? cheat(*player, args...) : "no player";
    };
}

CheatButton StatsButton(float amount)
{
    return {fmt::format("📈 +{} All Stats", amount), CheatMenuOverlay::BTN_GREEN, OnPlayer(AddStats, amount)};
}

// The same number goes into the label and the closure, so the text can't disagree with the effect.
CheatButton SpawnersButton(int hours)
{
    return {fmt::format("⏩ Spawners -{}h", hours), CheatMenuOverlay::BTN_TEAL,
            [hours] { return SkipSpawnerCooldownHours(hours); }};
}

CheatButton ZoneButton(int number)
{
    // Number 3 gives the key "zone3"; a key that no zone has only yields a notice.
    return {fmt::format("🗺 Open Zone {}", number), CheatMenuOverlay::BTN_ORANGE,
            [number] { return OpenZoneByKey(fmt::format("zone{}", number)); }};
}

} // namespace

std::vector<CheatSection> MakeCheatSections()
{
    // In the nested braces, the outer pair is a row and the inner pair a button.
    return {
        {"Combos",
         {
             {{"🔓 Unlock All Combos", CheatMenuOverlay::BTN_PURPLE, OnPlayer(UnlockAllCombos)}},
             {{"🗝 Unlock All Slots", CheatMenuOverlay::BTN_PURPLE, UnlockAllSlots}},
             {{"⬆️ Max All Combos (Lvl + Tier)", CheatMenuOverlay::BTN_PURPLE, OnPlayer(MaxAllCombos)}},
             {{"✨ +1 Shard to Unlocked", CheatMenuOverlay::BTN_PURPLE, OnPlayer(AddShardToUnlocked)}},
             {{"⏱ Reset Combo Cooldowns", CheatMenuOverlay::BTN_GRAY, OnPlayer(ResetComboCooldowns)}},
         }},
        {"Resources",
         {
             {{"💰 +1k Gold", CheatMenuOverlay::BTN_ORANGE, OnPlayer(AddCurrency, CurrencyNames::GOLD, 1000)},
              {"💎 +100 Gems", CheatMenuOverlay::BTN_TEAL, OnPlayer(AddCurrency, CurrencyNames::GEMS, 100)}},
             {{"❤️ Full Heal", CheatMenuOverlay::BTN_GREEN, OnPlayer(FullHeal)},
              {"⚡ Full Energy", CheatMenuOverlay::BTN_BLUE, OnPlayer(FullEnergy)}},
         }},
        {"Stats", {{StatsButton(10), StatsButton(100)}}},
        {"World",
         {
             {{"🗺 Open All Zones", CheatMenuOverlay::BTN_ORANGE, OpenAllZones}},
             {{"🌫 Reveal All Fog", CheatMenuOverlay::BTN_TEAL, RevealAllFog}},
             {{"💀 Kill All Enemies", CheatMenuOverlay::BTN_RED, KillAllEnemies}},
             {SpawnersButton(1), SpawnersButton(5)},
             {SpawnersButton(10)},
             {ZoneButton(1), ZoneButton(2)},
             {ZoneButton(3), ZoneButton(4)},
             {{"💡 Reset Lamp Portal State", CheatMenuOverlay::BTN_GRAY, ResetPortalState}},
             {{"💡 Fire Lamp Fly-In (force playback)", CheatMenuOverlay::BTN_PURPLE, ForceLampFlyIn}},
         }},
    };
}

} // namespace Vardello::Cheats
