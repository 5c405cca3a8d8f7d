/*
 * Draws a panel that lists the living units and gives sliders for the chosen one's health bar
 * point and defence icon strip. Track drops a dead selection, then Draw shows the picker before
 * the sliders, because the picker may fill an empty selection that the sliders then use. Slider
 * edits go straight to the live transforms, and one button copies the bar position to the whole
 * side.
 */
#include "devtools/overlays/UnitVisualTuneOverlay.h"

#include "combat/units/Unit.h"
#include "combat/units/UnitKinds.h"
#include "devtools/cheats/LiveUnits.h"
#include "devtools/gui/Gui.h"
#include "engine/ui/Layout.h"
#include "ui/hud/overlays/EnemyDefenseViews.h"
#include "ui/hud/overlays/WorldUnitHealthBarWindow.h"

namespace Vardello::Cheats {

namespace {

constexpr float PickerHeight = 110;

/// Looked up every time: bars are pooled, so a remembered one may have gone to another unit.
EnemyDefenseStrip* FindDefenseContainer(const Unit& unit)
{
    const WorldUnitHealthBarWindow* window = Service<WorldUnitHealthBarWindow>::Get();
    const UnitHealthBarView* view = window ? window->views.Find(unit) : nullptr;
    return view ? view->defenseContainer.Get() : nullptr;
}

// Touches only living units on the reference's side, players or enemies, and skips those without a
// bar point. The reference's own point is read unchecked, so callers must have tested it, as Draw
// does before Tune.
void ApplyHealthBarPointToAll(const Unit& reference)
{
    for (const Unit* unit : LivingUnits())
        if (unit->healthBarPoint && IsPlayer(unit) == IsPlayer(&reference))
            unit->healthBarPoint->SetLocalPosition(reference.healthBarPoint->LocalPosition());
}

// The sliders edit a local copy, which is written back only when one of them moved. An untouched
// panel therefore leaves alone a position that other code sets.
void TuneHealthBarPoint(const Unit& unit)
{
    Gui::Label(fmt::format("<b>healthBarPoint.localPosition</b>  <color=#aaa>({})</color>", unit.Object().Name()));
    Vec3 position = unit.healthBarPoint->LocalPosition();
    bool changed = Gui::SliderRow("  Y (height)", position.y, -3, 6, "m");
    // Uses |= rather than a short-circuiting ||, so the later rows are still drawn after an
    // earlier one reports a change.
    changed |= Gui::SliderRow("  X (side)", position.x, -2, 2, "m");
    changed |= Gui::SliderRow("  Z (depth)", position.z, -2, 2, "m");
    if (changed)
        unit.healthBarPoint->SetLocalPosition(position);
}

void TuneDefenseContainer(const Unit& unit)
{
    const EnemyDefenseStrip* container = FindDefenseContainer(unit);
    if (!container) {
        Gui::Label("<color=#aaa>defenseContainer not found on view (or view not yet spawned).</color>");
        return;
    }
    Gui::Label("<b>defenseContainer.anchoredPosition</b>");
    Vec2 position = container->Rt().AnchoredPosition();
    bool changed = Gui::SliderRow("  X", position.x, -300, 300, "px");
    changed |= Gui::SliderRow("  Y", position.y, -300, 300, "px");
    if (changed) {
        // Its row would put it back.
        container->Object().GetOrAdd<LayoutElement>().ignoreLayout = true;
        Layout::MarkDirty(container->Object());
        container->Rt().SetAnchoredPosition(position);
    }
}

void Tune(const Unit& unit)
{
    TuneHealthBarPoint(unit);
    Gui::Gap(4);
    TuneDefenseContainer(unit);
    Gui::Gap(6);
    if (Gui::Button(fmt::format("Apply healthBarPoint to ALL {}", IsPlayer(&unit) ? "players" : "enemies")))
        ApplyHealthBarPointToAll(unit);
    Gui::Label("<color=#888>F5 toggles · click a unit above to switch · values are live edits</color>",
               Gui::Styles::Small);
}

} // namespace

void UnitVisualTuneOverlay::Track()
{
    // Clearing the selection lets DrawPicker fall back to the first living enemy.
    if (selected && !selected->IsAlive())
        selected = nullptr;
}

void UnitVisualTuneOverlay::Draw()
{
    Gui::Panel("UnitVisualTuner", {.rect = {20, 540, 420, 0}}, [this] {
        Gui::Label("Unit Visual Tuner (F5)   <color=#888>drag to move</color>", Gui::Styles::Heading);
        Gui::Label("<b>Pick unit</b>");
        // Only the list scrolls, so that the sliders are in reach however many units there are.
        Gui::ScrollArea("Units", PickerHeight, [this] { DrawPicker(); });
        Gui::Gap(6);
        if (selected && selected->healthBarPoint)
            Tune(*selected);
        else
            Gui::Label("<color=#f88>No unit selected or no healthBarPoint.</color>");
    });
}

void UnitVisualTuneOverlay::DrawPicker()
{
    for (Unit* unit : LivingUnits()) {
        // With nothing selected, the first enemy in the list becomes the default. This comes
        // before isSelected is worked out, so its row is marked in the same pass. Players are
        // selected only by a click.
        if (!selected && IsEnemy(unit))
            selected = unit;
        const bool isSelected = unit == selected.Get();
        // Hit points are rounded for display: 12.6 of 50 reads 13/50, and a living unit with 0.4
        // left reads 0.
        const std::string label = fmt::format("{}{}  <color=#aaa>hp {:.0f}/{:.0f}</color>", isSelected ? "▶ " : "  ",
                                              unit->Object().Name(), unit->Hp(), unit->hpMax.Value());
        if (Gui::Button(label, {.color = Colors::White.WithAlpha(isSelected ? 0.18f : 0.05f),
                                .height = 18,
                                .text = Gui::Styles::Small,
                                .alignLeft = true}))
            selected = unit;
    }
}

} // namespace Vardello::Cheats
