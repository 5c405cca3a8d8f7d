#include "devtools/cheats/CheatMenuSections.h"

#include "combat/units/PlayerController.h"
#include "devtools/cheats/MenuCheats.h"
#include "devtools/gui/Gui.h"
#include "economy/wallet/CurrencyNames.h"

namespace Vardello::Cheats {

using namespace MenuCheats;

namespace {

constexpr Color Purple{0.42f, 0.24f, 0.72f};
constexpr Color Blue = Gui::Palette::Accent;
constexpr Color Teal{0.08f, 0.60f, 0.60f};
constexpr Color Green{0.22f, 0.60f, 0.30f};
constexpr Color Orange{0.90f, 0.49f, 0.13f};
constexpr Color Red = Gui::Palette::Danger;
constexpr Color Gray = Gui::Palette::Button;

/// Binds a cheat to the player of the moment, and to its other arguments.
template <class Cheat, class... Args>
std::function<std::string()> OnPlayer(Cheat cheat, Args... args)
{
    return [=] {
        PlayerController* player = Service<PlayerController>::Get();
        return player ? cheat(*player, args...) : "no player";
    };
}

CheatButton StatsButton(float amount)
{
    return {fmt::format("📈 +{} All Stats", amount), Green, OnPlayer(AddStats, amount)};
}

CheatButton SpawnersButton(int hours)
{
    return {fmt::format("⏩ Spawners -{}h", hours), Teal, [hours] { return SkipSpawnerCooldownHours(hours); }};
}

CheatButton ZoneButton(int number)
{
    return {fmt::format("🗺 Open Zone {}", number), Orange,
            [number] { return OpenZoneByKey(fmt::format("zone{}", number)); }};
}

} // namespace

std::vector<CheatSection> MakeCheatSections()
{
    return {
        {"Combos",
         {
             {{"🔓 Unlock All Combos", Purple, OnPlayer(UnlockAllCombos)}},
             {{"🗝 Unlock All Slots", Purple, UnlockAllSlots}},
             {{"⬆️ Max All Combos (Lvl + Tier)", Purple, OnPlayer(MaxAllCombos)}},
             {{"✨ +1 Shard to Unlocked", Purple, OnPlayer(AddShardToUnlocked)}},
             {{"⏱ Reset Combo Cooldowns", Gray, OnPlayer(ResetComboCooldowns)}},
         }},
        {"Resources",
         {
             {{"💰 +1k Gold", Orange, OnPlayer(AddCurrency, CurrencyNames::GOLD, 1000)},
              {"💎 +100 Gems", Teal, OnPlayer(AddCurrency, CurrencyNames::GEMS, 100)}},
             {{"❤️ Full Heal", Green, OnPlayer(FullHeal)}, {"⚡ Full Energy", Blue, OnPlayer(FullEnergy)}},
         }},
        {"Stats", {{StatsButton(10), StatsButton(100)}}},
        {"World",
         {
             {{"🗺 Open All Zones", Orange, OpenAllZones}},
             {{"🌫 Reveal All Fog", Teal, RevealAllFog}},
             {{"💀 Kill All Enemies", Red, KillAllEnemies}},
             {SpawnersButton(1), SpawnersButton(5)},
             {SpawnersButton(10)},
             {ZoneButton(1), ZoneButton(2)},
             {ZoneButton(3), ZoneButton(4)},
             {{"💡 Reset Lamp Portal State", Gray, ResetPortalState}},
             {{"💡 Fire Lamp Fly-In (force playback)", Purple, ForceLampFlyIn}},
         }},
    };
}

} // namespace Vardello::Cheats
