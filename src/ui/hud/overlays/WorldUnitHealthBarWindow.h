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
    /// Claims the screen rectangles of the shown bars, as last laid out, for texts that must not cover them.
    void ClaimBars(LabelSpreader& spreader) const;

private:
    void OnOpen() override;
    void OnClose() override { views.Clear(); }
    void OnAfterCamera() override;

    void OnUnitRegister(Unit& unit);
    /// Keeps bars from covering each other; the player's keeps its place.
    void KeepBarsApart();

    LabelSpreader spreader;
};

} // namespace Vardello
