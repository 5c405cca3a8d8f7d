#include "ui/hud/overlays/WorldUnitHealthBarWindow.h"

#include "combat/units/UnitCache.h"

namespace Vardello {

void WorldUnitHealthBarWindow::OnOpen()
{
    UnitCache& units = UnitCache::Instance();
    for (Unit* unit : units.Values())
        if (unit)
            OnUnitRegister(*unit);
    units.OnRegister.Subscribe(WhileOpen(), [this](Unit& unit) { OnUnitRegister(unit); });
    units.OnUnregister.Subscribe(WhileOpen(), [this](Unit& unit) { views.Remove(unit); });
}

void WorldUnitHealthBarWindow::OnAfterCamera()
{
    views.ForEach([](Unit&, UnitHealthBarView& bar) { bar.Process(Time::Delta()); });
    views.Tick(*viewsRoot);
}

void WorldUnitHealthBarWindow::OnUnitRegister(Unit& unit)
{
    const Units::UnitDefinition* definition = unit.Definition();
    const bool hasOwnBar = definition && definition->overridenHealthBarTemplate;
    views.Add(unit, hasOwnBar ? definition->overridenHealthBarTemplate : viewPrefab, *viewsRoot);
}

} // namespace Vardello
