/*
 * Reads the energy and its cap anew each frame instead of listening for changes, and leaves the
 * view as it was while there is no player.
 */
#include "ui/hud/header/HeaderEnergyView.h"

#include "combat/units/PlayerController.h"

namespace Vardello::UI::Header {

void HeaderEnergyView::Refresh()
{
    const PlayerController* player = Service<PlayerController>::Get();
    if (!player)
        return;
    const float energy = std::max(player->Energy(), 0.f);
    const float max = std::max(static_cast<float>(Stats::GlobalStats::EnergyMax().Value()), 0.f);
    // The starting value of -1 matches no clamped cap, so the first refresh logs too.
    if (!Approximately(max, dbgLastMax)) {
        dbgLastMax = max;
        Log::Info("[EnergyCapDbg] HUD max changed -> {}", max);
    }
    amountText->SetText(fmt::format("{}/{}", TruncateToInt(energy), TruncateToInt(max)));
    if (fillBar)
        fillBar->SetFillAmount(max > 0 ? energy / max : 0);
}

} // namespace Vardello::UI::Header
