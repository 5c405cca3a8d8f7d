#pragma once

#include "foundation/Prelude.h"

/// What the notify dots on the way to the combo window show.
namespace Vardello::UI::Combos {

/// Whether the player could unlock or upgrade some combo now.
bool CanProgress();
/// Until the owner ends, calls back whenever that may have changed.
void WatchProgress(const Tracked& owner, const std::function<void()>& onChanged);

} // namespace Vardello::UI::Combos
