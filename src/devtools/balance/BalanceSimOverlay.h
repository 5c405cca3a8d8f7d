#pragma once

#include "devtools/balance/BalanceSimView.h"
#include "devtools/gui/DevOverlay.h"
#include "engine/core/Geometry.h"

namespace Vardello::BalanceSimulator {

/// Darkens the screen, and shows a summary of the run above a map of the simulated world, north up.
class BalanceSimOverlay final : public DevOverlay, public BalanceSimView {
private:
    void OnUpdate() override;
    bool IsShown() const override { return config->showOverlay && snapshot && worldBounds; }
    void Draw() override;

    void DrawSummary(Vec2 panelCorner) const;
    void DrawSimulatedWorld() const;
    /// Stands in for a simulated world that is empty.
    void DrawLiveScene() const;
    void DrawDot(Vec3 position, int size, Color color) const;
    /// Above the dot. It is left out where it would cover one of the labels drawn so far, and else joins them.
    void DrawLabel(Vec3 position, std::string_view text, Color color, std::vector<Rect>& taken) const;
    Vec2 ToMap(Vec3 position) const;

    /// What the map covers; fixed in the first frame.
    std::optional<Bounds> worldBounds;
    Rect mapRect;
};

} // namespace Vardello::BalanceSimulator
