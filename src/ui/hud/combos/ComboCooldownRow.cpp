/*
 * Draws one cooldown cell that follows the executor's current combo frame by frame. OnStart takes
 * the player's executor where none is set and clears out the children it finds. The cell is built
 * by the first update that sees a combo, and later updates change only its fill and number.
 */
#include "ui/hud/combos/ComboCooldownRow.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/PlayerController.h"
#include "engine/ui/LayoutGroup.h"

namespace Vardello::UI {

namespace {

SceneObject& AddLayer(const RectTransform& cell, std::string name)
{
    RectTransform& layer = RectTransform::Create(std::move(name), cell.Object());
    layer.Stretch();
    return layer.Object();
}

} // namespace

void ComboCooldownRow::OnCreate()
{
    auto& row = Rt().Object().GetOrAdd<HorizontalLayoutGroup>();
    row.spacing = cellSpacing;
    row.childAlignment = Align::MiddleLeft;
}

void ComboCooldownRow::OnStart()
{
    if (const PlayerController* player = Service<PlayerController>::Get(); player && !executor)
        executor = player->comboExecutor;
    for (SceneObject* child : Object().Children())
        child->Destroy();
}

void ComboCooldownRow::OnUpdate()
{
    const Combat::RuntimeCombo* combo = executor ? executor->CurrentCombo() : nullptr;
    if (!combo)
        return;
    if (!fill)
        BuildCell();
    const float remaining = combo->GetCooldownRemaining();
    const float cooldown = combo->GetBaseCooldown();
    // With 3.2 left of 8 the fill is 0.4 and the label "4". Rounding up keeps "1" on show until
    // nothing remains. A cooldown of 0 gets an empty fill instead of a division by zero.
    fill->SetFillAmount(cooldown > 0 ? remaining / cooldown : 0);
    label->SetText(remaining > 0 ? std::to_string(CeilToInt(remaining)) : "");
}

void ComboCooldownRow::BuildCell()
{
    RectTransform& cell = RectTransform::Create("ComboCell", Object());
    cell.SetSizeDelta(cellSize);
    AddLayer(cell, "BG").Add<Image>().SetColor(bgColor);
    fill = AddLayer(cell, "Fill").Add<Image>();
    fill->SetColor(fillColor);
    fill->SetFill(FillMethod::Radial, FillOrigin::Top, false);
    label = AddLayer(cell, "Label").Add<Text>("", TextFormat{.size = fontSize});
}

} // namespace Vardello::UI
