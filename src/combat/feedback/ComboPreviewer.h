#pragma once

#include "combat/combos/StrikeTimeline.h"
#include "combat/hits/StrikeEffect.h"
#include "combat/units/Unit.h"

namespace Vardello {
class AnimComboController;
}

namespace Vardello::Combat {

/// The dummy of a preview stage. It never joins the unit registry, so nothing treats it as a fighter.
class PreviewUnit final : public Unit {
    void OnCreate() override;
    void OnStart() override { EnsureDefinition(); }
    void OnUpdate() override {}
};

/// Acts one strike out on a dummy, on unscaled time: its animation and effects, but no hit.
class ComboPreviewer : public Component {
public:
    /// Both must outlive the preview.
    void StartPreview(const Strike* strike, const Combo::StrikeRef* strikeRef);
    /// Nothing when none plays.
    void StopPreview();
    bool IsPlaying() const { return currentStrikeRef != nullptr; }

    /// Found on the object or below it when unset.
    Ref<AnimComboController> simpleAnim;
    Ref<PreviewUnit> previewUnit;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void StartAnimation();

    const Strike* currentStrike = nullptr;
    const Combo::StrikeRef* currentStrikeRef = nullptr;
    StrikeTimeline timeline;
    Hits::StrikeEffects effects;
    bool animationStarted = false;
};

} // namespace Vardello::Combat
