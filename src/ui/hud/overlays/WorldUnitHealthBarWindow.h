#pragma once

#include "combat/units/Unit.h"
#include "foundation/ui/LabelSpreader.h"
#include "foundation/ui/SimWindowBase.h"
#include "ui/hud/overlays/UnitHealthBarView.h"

namespace Vardello {

/// Keeps a health bar over every unit of the UnitCache.
class WorldUnitHealthBarWindow final : public SimWindow<WorldUnitHealthBarWindow> {
public:
    Ref<RectTransform> viewsRoot;
    /// The bar of a unit whose definition names none.
    Template viewPrefab;
    WorldViews<Unit, UnitHealthBarView> views;

    bool IsConstant() const override { return true; }

private:
    void OnOpen() override;
    void OnClose() override { views.Clear(); }
    void OnAfterCamera() override;

    void OnUnitRegister(Unit& unit);
    /// Lays the bars out on the screen's board of labels, the player's first: they keep off the HUD, the signs and
    /// each other, and the texts placed after them keep off the bars.
    void KeepBarsApart(LabelSpreader& board);
};

} // namespace Vardello
