#pragma once

#include "engine/animation/AnimatorController.h"
#include "foundation/Prelude.h"

#include <string_view>

namespace Vardello::Content {

/// Every strike clip lands its blow at this share of its length.
inline constexpr float StrikeHitPoint = 0.5f;

/// The controller that all fighters share. Its base layer has "Locomotion" and "CombatLocomotion" (by "MoveX", "MoveY",
/// "LocomotionSpeedMult" and "IsCombat"), "Knockdown" and "GetUp" (by "IsKnockdown"), "Death" and "Revive" (by
/// "IsDead"), and a state named after each clip of strikes.json (swapped by "Mirror"), gestures.json and training.json
/// in assets/clips. Strikes, and gestures that do not loop, return to locomotion. Layer 1 adds "HitReaction".
AnimatorControllerPtr FighterController();
/// A clip of assets/clips by its name. Throws for an unknown one.
AnimationClipPtr FighterClip(std::string_view name);

} // namespace Vardello::Content
