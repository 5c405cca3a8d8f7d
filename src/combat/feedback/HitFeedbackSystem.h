#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

#include <map>
#include <optional>

namespace Vardello {
struct HitInfo;
class Unit;
} // namespace Vardello

namespace Vardello::Systems {

/// Gives weight to the player's hits on enemies: the game stops for an instant, and the victim's model squashes and
/// recoils. All times are unscaled.
class HitFeedbackSystem : public Component {
public:
    /// The live system, or null.
    static HitFeedbackSystem* Instance();

    /// A second one extends the first; nothing while the game is paused.
    void TriggerHitStop();
    /// Each restarts from the model's resting pose.
    void TriggerSquash(const Unit& victim);
    void TriggerHitRecoil(const HitInfo& info);

    float hitStopDuration = 0.04f;
    float hitStopTimeScale = 0;
    /// The model becomes so much narrower and taller.
    float squashStrength = 0.18f;
    float squashInDuration = 0.06f;
    float squashOutDuration = 0.2f;
    float recoilDistance = 0.1f;
    float recoilOutDuration = 0.08f;
    float recoilReturnDuration = 0.45f;

private:
    /// The running tweens by the victim's instance id. Each ends at the resting pose, so completing one restores that.
    using TweensByUnit = std::map<int, Tween>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnHit(const HitInfo& info);
    void EndHitStop();
    static void Settle(TweensByUnit& tweens, const Unit& unit);

    /// Set during a hit stop.
    std::optional<float> savedTimeScale;
    double hitStopUntil = 0;
    TweensByUnit activeSquashes;
    TweensByUnit activeRecoils;
};

} // namespace Vardello::Systems
