#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Keeps the practice dummy on its object standing for the player: sets it up as the older tables' "training" unit on
/// its first frame, offers it to the player as a target while he stands before it, and, a moment after it has taken
/// its last blow, or as soon as it is beaten, fills its bar again for the next round.
class DummyStand final : public Component {
public:
    /// How near the player stands to train on it.
    static constexpr float PracticeReach = 3.5f;
    /// How long after the last blow, or after it is beaten, its bar fills again.
    static constexpr float RestSeconds = 4, BeatenSeconds = 1.2f;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Fills its bar again once it has rested.
    void Recover();

    double lastHealth = 0;
    float restedFor = 0;
};

} // namespace Vardello::Content
