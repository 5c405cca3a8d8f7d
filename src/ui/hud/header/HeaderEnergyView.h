#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseView.h"

namespace Vardello::UI::Header {

/// The player's energy against its cap. It works by itself while it is enabled.
class HeaderEnergyView final : public BaseView {
public:
    Ref<Text> amountText;
    /// Optional.
    Ref<Image> fillBar;

private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

    void Refresh();

    /// The cap last written to the log.
    float dbgLastMax = -1;
};

} // namespace Vardello::UI::Header
