#pragma once

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Keeps the practice dummy on its object standing for the player: sets it up as the older tables' "training" unit on
/// its first frame, offers it to the player as a target while he stands before it, and, a moment after it has taken
/// its last blow, or as soon as it is beaten, fills its bar again for the next round.
class DummyStand final : public Component {
public:
    /// How near the player stands to train on it.
    float practiceReach = 0;
    /// How long after the last blow, or after it is beaten, its bar fills again.
    float restSeconds = 0, beatenSeconds = 0;

    /// Reads the three from legacy/scene.json's "dummy": {"practiceReach" in metres, "restSeconds",
    /// "beatenSeconds"}, each one required.
    void Read(const AssetNode& node);

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Fills its bar again once it has rested.
    void Recover();

    double lastHealth = 0;
    float restedFor = 0;
};

} // namespace Vardello::Content
