/*
 * Drives the cheat menu as a player would: launch a level, open the menu with F1, press a button
 * by its label, then compare the notice and the game state. Most clicks go through Use, which
 * scrolls to the label, clicks it and looks for the notice both in the log and on screen. Switch
 * labels carry their state, as in "God Mode: OFF" and "God Mode: ON", so finding the next label
 * also proves that the last click took effect. Many expected counts depend on earlier clicks in
 * the same test, so the steps can't be reordered freely.
 */
#include "combat/combos/PlayerComboSlots.h"
#include "combat/combos/RuntimeCombo.h"
#include "devtools/DevToolsTest.h"
#include "devtools/autoplay/AutoplayController.h"
#include "devtools/cheats/CheatMenuOverlay.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "ui/hud/windows/FocusCameraWindow.h"
#include "ui/screens/minimap/MinimapWindow.h"
#include "world/map/LongTermPortal.h"
#include "world/map/MapZone.h"

namespace Vardello::Cheats {
namespace {

class CheatMenuTest : public DevToolsTest {
protected:
    void LaunchAndOpen(std::string level = "{}")
    {
        LaunchWithTools(std::move(level));
        PressKey(Key::F1);
    }

    /// Presses a button, and expects its notice in the toast and the log.
    void Use(std::string_view label, const std::string& notice)
    {
        ScrollAndClick(label);
        EXPECT_TRUE(WasLogged("[Cheat] " + notice)) << label << " should say " << notice;
        // The toast is searched without the notice's first word, usually an emoji, so "❤️ Full
        // heal" is looked up as " Full heal". A notice without a space would make substr throw,
        // because find returns npos.
        EXPECT_TRUE(ToolsShow(notice.substr(notice.find(' ')))) << notice;
    }

    /// Runs the camera's shows, pressing Continue whenever they wait for it.
    bool ContinueUntil(const std::function<bool()>& condition)
    {
        const auto& focus = Service<UI::FocusCameraWindow>::Require();
        return RunUntil(
            [&] {
                // The button's event is raised before the condition is read, so each check sees
                // the state after that press. It is raised directly, so the button need not be
                // within reach of a tap.
                if (focus.IsOpen())
                    focus.continueButton->OnClick.Raise();
                return condition();
            },
            40);
    }
};

TEST_F(CheatMenuTest, TheMainSceneHoldsNoTools)
{
    Launch("main");
    EXPECT_FALSE(DevGui::OnGui().HasSubscribers());
    EXPECT_FALSE(CheatMenuOverlay::Instance() || Service<DevConsole>::Get());
}

TEST_F(CheatMenuTest, TheWindowOpensScrollsMovesAndCloses)
{
    LaunchWithTools();
    EXPECT_FALSE(ToolsShow("Cheats"));
    PressKey(Key::F1);
    const double gold = Gold();

    const Vec2 button = PlaceOf("+1k Gold").Center();
    // The finger moves 11 units here and 9 below, which puts the limit between a click and a drag
    // somewhere between the two.
    Swipe(button, {0, -11});
    EXPECT_EQ(Gold(), gold) << "a drag is no click";
    // The list follows the finger for the whole 11 units; the part that decided it was a drag is
    // not lost.
    EXPECT_EQ(PlaceOf("+1k Gold").Center().y, button.y - 11);
    // The button now sits 11 units higher, so the second touch has to start there.
    Swipe(button - Vec2(0, 11), {0, 9});
    EXPECT_EQ(Gold(), gold + 1000) << "a wobble is";
    Screenshot("cheat_menu");

    const Rect title = PlaceOf("Cheats");
    Swipe(title.Center(), {100, 50});
    EXPECT_EQ(PlaceOf("Cheats").Min(), title.Min() + Vec2(100, 50));
    Click("×");
    EXPECT_FALSE(ToolsShow("+1000 GOLD"));
    // The toast is drawn only while the window is open, but closing does not drop it: reopened in
    // time, the menu still shows it, and 1.8 seconds later it has run out.
    Service<UI::ICheatMenu>::Require().Toggle();
    EXPECT_TRUE(ToolsShow("+1000 GOLD"));
    RunFor(1.8f);
    EXPECT_FALSE(ToolsShow("+1000 GOLD"));
}

TEST_F(CheatMenuTest, ComboButtons)
{
    LaunchAndOpen();
    const auto& combos = Player().combos.Items();
    // Counted before any click, because two later notices rest on it. With 10 combos of which 3
    // are unlocked, the shard button must report 3 and the unlock button 10 - 3 = 7.
    const auto unlocked = std::ranges::count_if(combos, &Combat::RuntimeCombo::IsUnlocked);
    Combat::RuntimeCombo& basic = *Player().combos.Get(ComboNames::BASIC);

    Use("+1 Shard", fmt::format("✨ +1 shard to {} combos", unlocked));
    EXPECT_EQ(Player().wallet->Get(CurrencyNames::GetShardKey(basic.Key())), 1);
    Use("Unlock All Slots", "🗝 Unlocked 4 slots");
    Use("Unlock All Combos", fmt::format("🔓 Unlocked {} combos", combos.size() - unlocked));
    // Reports the full number of combos, which relies on the click above having unlocked the rest.
    Use("Max All Combos", fmt::format("⬆️ Maxed {} combos", combos.size()));
    for (const auto& combo : combos)
        EXPECT_TRUE(combo->IsUnlocked() && combo->Level() == combo->def->GetMaxLevelForTier(combo->def->MaxTier()));

    // Every lookup and click runs frames, so a short cooldown could end by itself before the
    // check. The longest one leaves the button as the likeliest cause of Ready.
    const auto slowest = std::ranges::max_element(combos, {}, &Combat::RuntimeCombo::GetBaseCooldown);
    (*slowest)->StartCooldown();
    Use("Reset Combo Cooldowns", "⏱ Combo CDs reset");
    EXPECT_TRUE((*slowest)->Ready());
}

TEST_F(CheatMenuTest, ResourceAndStatButtons)
{
    LaunchAndOpen();
    Use("+100 Gems", "+100 GEMS");
    EXPECT_EQ(Player().wallet->Get("GEMS"), 100);

    Player().SetEnergy(2500, true);
    Use("Full Energy", "⚡ Full energy");
    EXPECT_EQ(Player().Energy(), Stats::GlobalStats::EnergyMax().Value());

    const float legs = Player().stats.legs.Exp(), crit = Player().stats.critChance.Exp();
    Use("+10 All Stats", "📈 +10 to all stats");
    Use("+100 All Stats", "📈 +100 to all stats");
    // Both clicks add up: 10 + 100 = 110. The crit chance below is not among the stats that "all"
    // covers, so it must not move.
    EXPECT_EQ(Player().stats.legs.Exp(), legs + 110);
    EXPECT_EQ(Player().stats.critChance.Exp(), crit);

    Player().SetHp(1);
    Use("Full Heal", "❤️ Full heal");
    EXPECT_EQ(Player().Hp(), Player().hpMax.Value());
}

TEST_F(CheatMenuTest, KillsEveryEnemyAndSkipsTheSpawnersCooldowns)
{
    // The huge interval keeps ordinary respawns out of the test, so new enemies can come only from
    // the clear cooldowns: 1800 seconds is half an hour, 36000 is ten hours.
    LaunchAndOpen(R"({"spawners": [
        {"key": "boss_spawner_1", "unit": "enemy_punk", "position": [30, 0, 0], "maxAlive": 2, "fillOnStart": true,
         "interval": 99999, "clearCooldown": 1800},
        {"key": "boss_spawner_2", "unit": "enemy_punk", "position": [-30, 0, 0], "maxAlive": 1, "fillOnStart": true,
         "interval": 99999, "clearCooldown": 36000}]})");
    // While their enemies live, the spawners have no clear cooldown to shorten, hence 0 affected.
    // The kills below, 2 + 1 = 3, are what starts it.
    Use("Spawners -5h", "⏩ Spawners -5h: 0 affected");
    Use("Kill All Enemies", "💀 Killed 3 enemies");
    EXPECT_THAT(Enemies(), testing::IsEmpty());
    EXPECT_TRUE(Player().IsAlive());
    RunFor(3);

    // One hour is 3600 seconds. It outlasts the first cooldown of 1800, so that spawner refills
    // its two enemies; the second still has about 36000 - 3600 = 32400 to go, so it is affected
    // but not ready.
    Use("Spawners -1h", "⏩ Spawners -1h: 2 affected, 1 ready");
    EXPECT_TRUE(RunUntil([] { return Enemies().size() == 2; }, 3));
    // The first spawner is full again and no longer counts. Ten hours more than cover the
    // remaining 32400 seconds, and the single enemy of the second brings the total to 3.
    Use("Spawners -10h", "⏩ Spawners -10h: 1 affected, 1 ready");
    EXPECT_TRUE(RunUntil([] { return Enemies().size() == 3; }, 3));
}

TEST_F(CheatMenuTest, WorldButtonsInTheTown)
{
    Launch("dev");
    PressKey(Key::F1);
    // God mode refills health each frame, so damage taken during the long camera shows does not
    // add up.
    CheatMenuOverlay::Instance()->godMode = true;
    Map::MapZone& zone2 = *Map::MapZonesCache::Instance().Get("zone2");
    int openings = 0;
    zone2.OnZoneOpened.Subscribe(scope, [&] { ++openings; });

    Use("Open Zone 2", "🗺 Opened 'zone2'");
    ASSERT_TRUE(ContinueUntil([&] { return openings == 1; }));
    // Opening an open zone plays its show again and raises OnZoneOpened a second time, so the
    // counter reaches 2 although the zone's state does not change.
    Use("Open Zone 2", "🗺 'zone2' already open — refocusing");
    ASSERT_TRUE(ContinueUntil([&] { return openings == 2; }));
    Use("Open Zone 3", "🗺 Opened 'zone3'");
    const auto& zones = Map::MapZonesCache::Instance().Values();
    // Three zones are already open and not counted: zone2 and zone3 from the clicks above, and one
    // that was open from the start. With 8 zones the notice says 5.
    Use("Open All Zones", fmt::format("🗺 Opened {} zones", zones.size() - 3));
    Use("Open Zone 1", "🗺 'zone1' already open");
    Use("Open Zone 4", "🗺 'zone4' already open");
    Use("Reveal All Fog", "🌫 Fog revealed");
    // The smallest byte being 255 means that the whole mask is at its highest value, not just the
    // part around the player.
    EXPECT_EQ(std::ranges::min(Service<UI::Minimap::MinimapWindow>::Require().Fog()->Mask().Bytes()), 255);

    const Map::LongTermPortal& portal = *Scenes::FindFirst<Map::LongTermPortal>();
    Use("Fire Lamp Fly-In", "💡 Force-fired 4 lamp slots");
    // A slot fires once: the first click used up all four, so the second finds none left.
    Use("Fire Lamp Fly-In", "💡 Force-fired 0 lamp slots");
    // Completion alone is not enough. The player must be targetable again too, before the zones
    // are checked for openings still under way.
    ASSERT_TRUE(ContinueUntil([&] { return portal.IsCompleted() && Player().CanBeTargeted(); }));
    for (const Map::MapZone* zone : zones)
        EXPECT_TRUE(zone->IsOpen() && !zone->IsOpening()) << zone->zoneKey;
    Use("Reset Lamp Portal State", "💡 Reset 4 lamp slots");
    EXPECT_FALSE(portal.IsCompleted() || portal.slots[0].Activated());
}

TEST_F(CheatMenuTest, WithoutAGameTheButtonsSayWhatIsMissing)
{
    SceneObject::Create("Menu").Add<CheatMenuOverlay>();
    // A Ref turns false once its object is destroyed, which is how the test sees that a second
    // menu removes itself while the first one stays.
    const Ref<SceneObject> second = SceneObject::Create("Second");
    second->Add<CheatMenuOverlay>();
    PressKey(Key::F1);
    EXPECT_FALSE(second);

    // With no level launched, each button that needs the game must name what it lacks instead of
    // failing.
    Use("Full Heal", "no player");
    Use("Unlock All Slots", "no slots service");
    Use("Reveal All Fog", "no minimap");
    Use("Open Zone 2", "no zone 'zone2'");
    Use("Fire Lamp Fly-In", "no LongTermPortal in scene");
    Use("Autoplay: OFF", "Autoplay not initialized");
    Use("Performance: OFF", "📊 Performance overlay ON");
    EXPECT_TRUE(WasLogged("template is not assigned"));
}

TEST_F(CheatMenuTest, TheAutoplaySwitchStartsAndStopsTheBot)
{
    LaunchAndOpen();
    // PlaceOf throws when no text matches, so the two clicks also prove that the label flips from
    // OFF to ON.
    ScrollAndClick("Autoplay: OFF");
    EXPECT_TRUE(Autoplay::AutoplayController::Instance()->running);
    ScrollAndClick("Autoplay: ON");
    EXPECT_FALSE(Autoplay::AutoplayController::Instance()->running);
}

TEST_F(CheatMenuTest, GodModeRefillsEveryFrame)
{
    LaunchAndOpen();
    Use("God Mode: OFF", "🛡 God ON");
    Player().TakeDamage(nullptr, nullptr, 10);
    // The refill happens in a frame's update, so a frame has to pass after the damage before
    // health is read.
    Step();
    EXPECT_EQ(Player().Hp(), Player().hpMax.Value());

    Use("God Mode: ON", "🛡 God OFF");
    Player().TakeDamage(nullptr, nullptr, 10);
    Step();
    EXPECT_LT(Player().Hp(), Player().hpMax.Value());
}

TEST_F(CheatMenuTest, NoclipSprintsOffTheMeshAndPutsEverythingBack)
{
    LaunchAndOpen();
    // A collider that was off before noclip. Leaving noclip must restore each collider's former
    // state; switching them all on would fail the last loop.
    Collider& unused = Player().Object().Add<SphereCollider>(1.f);
    unused.SetEnabled(false);
    // Holds W for a number of frames and returns the straight distance covered. The release is
    // pushed after the last frame, so it takes effect in the next one.
    const auto walk = [this](int frames) {
        const Vec3 from = Player().Position();
        Inputs::Push(KeyEvent{Key::W, true});
        Step(frames);
        Inputs::Push(KeyEvent{Key::W, false});
        return Distance(from, Player().Position());
    };
    // Shift goes down before the first walk and stays down, so both measurements use the same keys
    // and differ only by noclip. If 20 frames cover 1.5 units on foot, they must cover 6 in
    // noclip.
    Inputs::Push(KeyEvent{Key::LeftShift, true});
    const float walked = walk(20);

    Use("Noclip: OFF", "👻 Noclip ON");
    EXPECT_NEAR(walk(20), 4 * walked, 0.1f);
    walk(240);
    EXPECT_GT(Length(Player().Position()), 60) << "beyond the arena's edge";

    // Back over walkable ground before noclip ends, so the agent has a place to stand close to
    // this point.
    Player().Object().SetPosition({7, 0, 9});
    Use("Noclip: ON", "👻 Noclip OFF");
    EXPECT_TRUE(Player().WalkingAgent());
    EXPECT_LT(Player().GroundDistanceTo({7, 0, 9}), 0.01f);
    for (const Collider* collider : Player().Object().FindAllInChildren<Collider>())
        EXPECT_EQ(collider->IsEnabled(), collider != &unused);
}

TEST_F(CheatMenuTest, TimeScaleAndThePerformanceOverlay)
{
    LaunchAndOpen();
    ScrollAndClick("x5");
    EXPECT_EQ(Time::Scale(), 5);
    const Rect heading = PlaceOf("TIME SCALE — X5.0");
    // The slider lies 38 units below the top of its heading. Dragging 200 units to the left
    // overshoots its end, so the value stops at the minimum of 0.1.
    Swipe(heading.Min() + Vec2(100, 38), {-200, 0});
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);

    EXPECT_FALSE(ToolsShow("FPS+RAM"));
    Use("Performance: OFF", "📊 Performance overlay ON");
    Swipe({200, 300}, {0, -200});
    RunFor(1);
    EXPECT_TRUE(ToolsShow("60 fps") && ToolsShow("Triangles"));
    Screenshot("cheat_modes");
    Click("FPS+RAM");

    // A fresh launch without touching the switch: the overlay and its FPS+RAM mode must both have
    // been remembered.
    LaunchAndOpen();
    EXPECT_TRUE(ToolsShow("RAM peak"));
    EXPECT_FALSE(ToolsShow("Triangles"));
    // Texts match by part and the first one drawn wins, so this reaches the plain FPS mode and not
    // FPS+RAM. The match respects case, so the "60 fps" readout is no candidate.
    ScrollAndClick("FPS");
    EXPECT_FALSE(ToolsShow("RAM peak"));
    Use("Performance: ON", "📊 Performance overlay OFF");
    EXPECT_FALSE(ToolsShow("60 fps"));
}

} // namespace
} // namespace Vardello::Cheats
