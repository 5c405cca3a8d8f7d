/*
 * Draws rings, target lines and name tags over the fighters in the world, then a panel of figures
 * and a legend on the screen. Draw fetches the player and the living enemies once and hands the
 * same list to the world marks and to the panel, so both speak of the same enemies. The outline
 * and wording of a strike's hit are left to HitShapeDebug, and the ground rings and lines to
 * WorldSketch. The sliders edit one shared Tuning, saved when it changes; the rings are drawn from
 * the units and the balance values, not from it.
 */
#include "devtools/overlays/CombatDebugOverlay.h"

#include "combat/Balance/Balance.h"
#include "combat/combos/ComboExecutor.h"
#include "combat/combos/RuntimeCombo.h"
#include "combat/combos/Strike.h"
#include "combat/units/PlayerController.h"
#include "devtools/cheats/LiveUnits.h"
#include "devtools/gui/Gui.h"
#include "devtools/overlays/HitShapeDebug.h"
#include "devtools/overlays/WorldSketch.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace Vardello::Cheats {

using namespace Balance::CombatBalance;
using Gui::Number;
using WorldSketch::Stroke;

namespace {

constexpr Color PanelColor{0.04f, 0.06f, 0.1f, 0.92f};

// Measured in the world, not on the screen: it is added before the point is projected.
constexpr float LabelWorldYOffset = 2.2f;
// Caps the rows only; the heading still counts every enemy. With 50 alive, 41 are listed and an
// ellipsis follows.
constexpr std::size_t MostListedEnemies = 41;

// The definition's key comes first; a unit without a definition goes by the name of its scene
// object.
const std::string& NameOf(const Unit& unit)
{
    return unit.definition ? unit.definition->key : unit.Object().Name();
}

// Null both when the executor gives no strike and when the strike holds no hit, so callers need a
// single check. The pointer is borrowed from the strike.
const Combat::StrikeHit* CurrentHit(const ComboExecutor& executor)
{
    const Combo::StrikeRef* strike = executor.GetStrikeRef();
    return strike ? strike->hit.get() : nullptr;
}

// Draws nothing when the projection gives no point. Hit points are rounded up here, so a unit with
// 0.3 left shows 1, while HitPoints in the panel cuts the fraction off and shows 0 for the same
// unit.
void DrawUnitLabel(const Unit& unit, std::string_view name, std::string_view state)
{
    // The pivot sets the bottom middle of the tag on the anchor, so the text stands above the
    // point.
    if (const auto anchor = Gui::Project(unit.Object().Position() + Axis::Up * LabelWorldYOffset))
        Gui::Tag(*anchor - Vec2(0, 2),
                 fmt::format("{}  HP {}/{}  {}", name, CeilToInt(unit.Hp()), CeilToInt(unit.hpMax.Value()), state),
                 {11, Colors::White, true}, {{0.5f, 1}, Colors::Black.WithAlpha(0.65f), {5, 3}});
}

// The text sits on the ring's edge, on the +Z side: the anchor is the centre moved along Z by the
// radius. A ring no larger than TinyRadius gets no label.
void DrawRingLabel(Vec3 centre, float radius, std::string_view text, Color color)
{
    const auto anchor = Gui::Project(centre + Vec3(0, WorldSketch::CircleGroundY, radius));
    // The text takes the ring's colour at full alpha; the aggro colour's own 0.55 would leave it
    // faint.
    if (anchor && radius > WorldSketch::TinyRadius)
        Gui::Tag(*anchor, text, {10, color.WithAlpha(1), true}, {{0.5f, 0.5f}, Colors::Black.WithAlpha(0.7f), {4, 2}});
}

void DrawRange(const Unit& unit, float radius, std::string_view text, Color color, Stroke stroke = Stroke::Thick)
{
    WorldSketch::DrawRing(unit.Object().Position(), radius, color, stroke);
    DrawRingLabel(unit.Object().Position(), radius, text, color);
}

// A null target is an ordinary case and draws nothing, so callers pass on whatever the executor or
// the unit gives.
void DrawTargetLine(const Unit& attacker, const Unit* target)
{
    if (target)
        WorldSketch::DrawLine(attacker.Object().Position(), target->Object().Position(),
                              CombatDebugOverlay::TARGET_LINE);
}

void MarkPlayer(const PlayerController& player)
{
    // Twice the attack radius: a radius of 4 gives a ring at 8. ListPlayer prints the same
    // product, so the two must change together.
    DrawRange(player, player.AttackRadius() * 2, "auto-target", CombatDebugOverlay::AUTO_TARGET);
    DrawRange(player, PlayerHitRadius, "DAMAGE zone", CombatDebugOverlay::DAMAGE_ZONE);
    std::string state = "[idle]";
    // Without a running executor the state stays idle, and neither the hit shape nor the target
    // line is drawn.
    if (const ComboExecutor* executor = RunningPlayerExecutor()) {
        if (const Combat::StrikeHit* hit = CurrentHit(*executor)) {
            HitShapeDebug::Draw(*hit, player, CombatDebugOverlay::AOE_ZONE);
            if (const auto ring = HitShapeDebug::TryGetAoeRingInfo(*hit))
                DrawRingLabel(player.Position(), ring->radius, ring->label, CombatDebugOverlay::AOE_ZONE);
        }
        DrawTargetLine(player, executor->CurrentTarget());
        // The tag shows the index as it is, counted from 0: the first strike reads s0 here and
        // strike 1 in the panel.
        state = fmt::format("[ATK]  {} s{}", executor->CurrentCombo()->Key(), executor->CurrentStrikeIndex());
    }
    DrawUnitLabel(player, "<color=#6cf>YOU</color>", state);
}

// Having an aggro target is the whole test for chasing. The attack ring uses the radius as it
// stands, without the doubling of the player's.
void MarkEnemy(const Unit& enemy)
{
    DrawRange(enemy, enemy.AttackRadius(), "attack", CombatDebugOverlay::ENEMY_ATTACK);
    DrawRange(enemy, enemy.AggroRadius(), "aggro", CombatDebugOverlay::ENEMY_AGGRO, Stroke::Thin);
    DrawTargetLine(enemy, enemy.AggroTarget());
    DrawUnitLabel(enemy, fmt::format("<color=#f77>{}</color>", NameOf(enemy)),
                  enemy.AggroTarget() ? "[CHASE]" : "[idle]");
}

std::string HitPoints(const Unit& unit)
{
    return fmt::format("HP {}/{}", TruncateToInt(unit.Hp()), TruncateToInt(unit.hpMax.Value()));
}

// Expects an executor that is running a combo, since the combo is dereferenced unchecked; the
// strike and the target may each be null.
void ListCombo(const ComboExecutor& executor)
{
    const Combat::RuntimeCombo& combo = *executor.CurrentCombo();
    const Combat::Strike* strike = executor.CurrentStrike();
    const Unit* target = executor.CurrentTarget();
    Gui::Label(fmt::format("Combo: <color=#fc6>{}</color>  strike {}/{}", combo.Key(),
                           executor.CurrentStrikeIndex() + 1, combo.StrikeCount()));
    // The hit and the range come from separate calls, each with its own null case: no hit reads
    // "n/a", no strike gives a range of 0.
    Gui::Label("<color=#f66>Damage hit:</color> " +
               HitShapeDebug::DescribeCurrentHit(CurrentHit(executor), strike ? strike->strikeRange : 0));
    Gui::Label(fmt::format("strikeRange {}m   findRange {}m", strike ? Number(strike->strikeRange) : "",
                           strike ? Number(strike->findRange) : ""));
    Gui::Label(target ? fmt::format("Target: <color=#ff6>{}</color>", target->Object().Name())
                      : "Target: <color=#888>none</color>");
}

void ListPlayer(const PlayerController& player)
{
    Gui::Label("<b>Player</b>  " + HitPoints(player));
    Gui::Label(fmt::format("Auto-target radius (×2): <color=#6cf>{}m</color>", Number(player.AttackRadius() * 2)));
    Gui::Label(fmt::format("Global hit gate: <color=#fc6>{}m</color> (StrikeHitRange)", Number(StrikeHitRange)));
    if (const ComboExecutor* executor = RunningPlayerExecutor())
        ListCombo(*executor);
    else
        Gui::Label("Combo: <color=#888>idle</color>");
}

void ListEnemies(const std::vector<Unit*>& enemies)
{
    // A span may not be asked for more than it holds, hence the minimum: 3 enemies give 3 rows, 50
    // give 41. The rows keep the order of the list passed in.
    for (const Unit* enemy : std::span(enemies).first(std::min(enemies.size(), MostListedEnemies)))
        Gui::Label(fmt::format("• <color=#f77>{}</color> {}  AR {}/AG {}  {}", NameOf(*enemy), HitPoints(*enemy),
                               FormatNumber(enemy->AttackRadius(), "0.#"), FormatNumber(enemy->AggroRadius(), "0.#"),
                               enemy->AggroTarget() ? "<color=#f66>CHASE</color>" : "<color=#888>idle</color>"));
    if (enemies.size() > MostListedEnemies)
        Gui::Label("…");
}

// Three values come from the sliders and three straight from the balance; Save comes after the
// last of them, so one call covers all six.
void SavePrefs(const CombatDebugOverlay::Tuning& tuning)
{
    Preferences::SetFloat(CombatDebugOverlay::PP_PLAYER_ATK, tuning.playerAttackRadius);
    Preferences::SetFloat(CombatDebugOverlay::PP_ENEMY_ATK, tuning.enemyAttackMul);
    Preferences::SetFloat(CombatDebugOverlay::PP_ENEMY_AGGRO, tuning.enemyAggroMul);
    Preferences::SetFloat(CombatDebugOverlay::PP_LUNGE, StrikeLungeDistance);
    Preferences::SetFloat(CombatDebugOverlay::PP_HIT_RADIUS, PlayerHitRadius);
    Preferences::SetFloat(CombatDebugOverlay::PP_LUNGE_SEARCH, LungeSearchRange);
    Preferences::Save();
}

void DrawTuning(CombatDebugOverlay::Tuning& tuning)
{
    Gui::Label("<b>Tune (live)</b>");
    // The first entry spells out std::pair so that the list's type can be deduced; the bare braces
    // after it rely on that.
    for (const auto& [name, metres] : {std::pair{"DAMAGE zone radius", PlayerHitRadius},
                                       {"Lunge search range", LungeSearchRange},
                                       {"Strike lunge distance", StrikeLungeDistance}})
        Gui::Label(fmt::format("{}: <color=#aaa>{}m (const)</color>", name, Number(metres)));

    bool changed = Gui::SliderRow("Auto-target pick (half)", tuning.playerAttackRadius, 0.5f, 12, "m");
    // The |= still runs the row when an earlier one has changed; with || the later sliders would
    // drop out of that frame.
    changed |= Gui::SliderRow("Enemy attack mul", tuning.enemyAttackMul, 0.25f, 4, "×");
    changed |= Gui::SliderRow("Enemy aggro mul", tuning.enemyAggroMul, 0.25f, 4, "×");
    // The sliders above are already drawn by now, so the restored 4, 1 and 1 show on the next
    // frame.
    if (Gui::Button("Reset", {.height = 22})) {
        tuning = {};
        changed = true;
    }
    if (changed)
        SavePrefs(tuning);
}

void DrawPanel(const PlayerController* player, const std::vector<Unit*>& enemies)
{
    // The list takes up the slack, so that the sliders stay put while the player's lines come and go. The panel ends
    // above the middle of a portrait screen, where the fight is.
    constexpr float Height = 400, TuningHeight = 172;
    Gui::Panel("CombatDebug", {.rect = {20, 20, 380, Height}, .background = PanelColor}, [&] {
        Gui::Label("F2 Combat Debug", Gui::Styles::Heading);
        if (player)
            ListPlayer(*player);
        // AggroTarget serves as the predicate, a pointer that is not null counting as true: the
        // same test that marks a row CHASE.
        Gui::Label(fmt::format("<b>Enemies</b>  alive {}  chasing {}", enemies.size(),
                               std::ranges::count_if(enemies, &Unit::AggroTarget)));
        // TuningHeight is the room kept for DrawTuning below the list, so another row there needs
        // a larger value here.
        Gui::ScrollArea("Enemies", -TuningHeight, [&] { ListEnemies(enemies); });
        DrawTuning(CombatDebugOverlay::Tuned());
    });
}

void DrawLegendPanel()
{
    constexpr std::pair<Color, const char*> Rows[] = {
        {CombatDebugOverlay::AUTO_TARGET, "auto-target pick (AttackRadius × 2)"},
        {CombatDebugOverlay::DAMAGE_ZONE, "DAMAGE zone (PlayerHitRadius)"},
        {CombatDebugOverlay::AOE_ZONE, "active AoE shape (per-strike authored)"},
        {CombatDebugOverlay::ENEMY_ATTACK, "enemy attack radius"},
        {CombatDebugOverlay::ENEMY_AGGRO, "enemy aggro radius"},
        {CombatDebugOverlay::TARGET_LINE, "attacker → target link"},
    };
    // One row more than the entries, for the heading, plus 12 of padding: six entries give 7 × 18
    // + 12 = 138. The box hangs on the bottom edge of the screen, so a further entry makes it grow
    // upward.
    constexpr float RowHeight = 18, Height = (std::size(Rows) + 1) * RowHeight + 12;
    const Rect box{10, Gui::ScreenSize().y - Height - 10, 260, Height};
    Gui::Fill(box, PanelColor, 8);

    Vec2 row = box.Min() + Vec2(8, 6);
    Gui::Tag(row, "Legend", Gui::Styles::Heading);
    for (const auto& [color, text] : Rows) {
        // Moves down before drawing, which leaves the first row to the heading.
        row.y += RowHeight;
        Gui::Fill({row.x, row.y + 2, 14, 14}, color, 3);
        Gui::Tag(row + Vec2(22, 2), text, Gui::Styles::Small);
    }
}

} // namespace

void CombatDebugOverlay::Draw()
{
    const PlayerController* player = Service<PlayerController>::Get();
    const std::vector<Unit*> enemies = LivingEnemies();
    for (const Unit* enemy : enemies)
        MarkEnemy(*enemy);
    // A dead player loses his rings and tag but keeps his lines in the panel, which checks only
    // for null.
    if (player && player->IsAlive())
        MarkPlayer(*player);
    DrawPanel(player, enemies);
    DrawLegendPanel();
}

} // namespace Vardello::Cheats
