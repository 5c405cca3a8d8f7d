#pragma once

#include "foundation/ui/BaseView.h"
#include "foundation/ui/SimWindowBase.h"

namespace Vardello::UI::Header {

/// The strip at the top of the screen: energy and gold, and the main stats when they are not hidden.
class HeaderWindow final : public SimWindow<HeaderWindow> {
public:
    /// Lays the views out in the order in which they are spawned.
    Ref<RectTransform> holder;
    Template headerCurrencyViewPrefab;
    Template headerEnergyViewPrefab;
    Template headerMainStatViewPrefab;
    /// The gap after the stats.
    Template emptyViewPrefab;
    bool hideMainStats = true;

    bool IsConstant() const override { return true; }

private:
    void OnOpen() override;
    void OnClose() override;

    template <class View>
    View& Spawn(const Template& source, Vec2 size);
    void SpawnMainStats();

    std::vector<Ref<BaseView>> views;
};

} // namespace Vardello::UI::Header
