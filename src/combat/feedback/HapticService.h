#pragma once

#include "engine/platform/Haptics.h"
#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

#include <optional>

namespace Vardello::Systems {

/// Vibrates the device, unless the player has switched that off. Found through its service slot.
class HapticService : public Component {
public:
    /// Start-up hook, after the first scene: creates the one service of the run.
    static void Bootstrap();

    void Play(HapticPreset preset) const;
    /// The saved setting.
    bool HapticsEnabled() const;
    void SetHapticsEnabled(bool value);

private:
    void OnCreate() override;

    std::optional<Savable<bool>> hapticsEnabled;
};

} // namespace Vardello::Systems
