#pragma once

#include "combat/combos/CombatTechniques.h"
#include "engine/ui/Image.h"
#include "foundation/ui/BaseView.h"
#include "foundation/ui/SimWindowBase.h"

namespace Vardello::UI::Strikes {

/// One move of a combo, as the icon of its technique.
class StrikeTechniqueView final : public BaseView {
public:
    Ref<RawImage> icon;

    void Setup(Combat::CombatTechniques technique);
};

/// A window without behaviour: what it shows is all in its layout.
class StrikePreviewWindow final : public SimWindow<StrikePreviewWindow> {};

} // namespace Vardello::UI::Strikes
