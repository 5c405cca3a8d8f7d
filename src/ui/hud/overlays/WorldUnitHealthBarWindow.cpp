/*
 * Gives the units in the cache a health bar while the window is open: first those already there,
 * then those the register event brings, until the unregister event takes them away. Bars are
 * updated and placed after the camera, and laid out on the label board in their own turn.
 */
#include "ui/hud/overlays/WorldUnitHealthBarWindow.h"

#include "combat/units/PlayerController.h"
#include "combat/units/UnitCache.h"
#include "foundation/ui/ScreenLabelBoard.h"

namespace Vardello {

void WorldUnitHealthBarWindow::OnOpen()
{
    UnitCache& units = UnitCache::Instance();
    for (Unit* unit : units.Values())
        if (unit)
            OnUnitRegister(*unit);
    units.OnRegister.Subscribe(WhileOpen(), [this](Unit& unit) { OnUnitRegister(unit); });
    units.OnUnregister.Subscribe(WhileOpen(), [this](Unit& unit) { views.Remove(unit); });
    OnScreenLabelTurn(LabelTurn::Bars).Subscribe(WhileOpen(), [this](LabelSpreader& board) {
        if (IsActiveAndEnabled())
            KeepBarsApart(board);
    });
}

void WorldUnitHealthBarWindow::OnAfterCamera()
{
    views.ForEach([](Unit&, UnitHealthBarView& bar) { bar.Process(Time::Delta()); });
    views.Tick(*viewsRoot);
}

void WorldUnitHealthBarWindow::KeepBarsApart(LabelSpreader& board)
{
    // May be null without a player; the loop below then lays out every bar, since no unit's
    // address equals null.
    const Unit* player = Service<PlayerController>::Get();
    if (UnitHealthBarView* own = player ? views.Find(*player) : nullptr)
        own->GiveWay(board);
    views.ForEach([&](const Unit& unit, UnitHealthBarView& bar) {
        if (&unit != player)
            bar.GiveWay(board);
    });
}

void WorldUnitHealthBarWindow::OnUnitRegister(Unit& unit)
{
    const Units::UnitDefinition* definition = unit.Definition();
    // A unit without a definition gets viewPrefab too.
    const bool hasOwnBar = definition && definition->overridenHealthBarTemplate;
    views.Add(unit, hasOwnBar ? definition->overridenHealthBarTemplate : viewPrefab, *viewsRoot);
}

} // namespace Vardello
