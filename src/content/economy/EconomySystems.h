#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// A start-up hook: registers assets/economy/ad_reward_curve.json for AdRewardCurveProvider.
void LoadAdRewardCurve();
/// Adds the upgrades catalogue and the floating texts' bootstrap to a game scene.
void AddEconomySystems(SceneObject& root);

} // namespace Vardello::Content
