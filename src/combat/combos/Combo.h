#pragma once

#include "combat/combos/ComboRarity.h"
#include "combat/combos/Strike.h"
#include "combat/feedback/StrikePreview.h"
#include "engine/core/Curve.h"
#include "foundation/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace Vardello {

namespace Combat {
class StrikeHit;
/// The hit shape of a strike that names no other.
std::shared_ptr<StrikeHit> MakeDefaultHit();
namespace Hits {
class StrikeEffect;
}
} // namespace Combat

enum class FightingSchools { None, Tiger, Bear, Snake, Street };
/// Combos of category Base gain no mastery.
enum class ComboCategory { Main, Base };

/// The definition of an attack: a named sequence of strikes. What an owner has made of it is a RuntimeCombo.
struct Combo {
    /// A NonTarget strike always applies its hit shape, and neither aims, lunges nor dashes.
    enum class TargetMode { Target, NonTarget };
    /// A Cast strike has a wind-up window, which is when telegraphs show.
    enum class StrikeTypes { None, Instant, Cast };

    /// One strike of a combo: its timing, motion, hit shape and effects. Times are in seconds, lengths in metres.
    struct StrikeRef {
        /// The key in the strike table. "jump", "air", "leg_l" and "leg_r" in it decide which foot stays planted.
        std::string key;
        float damageWeight = 1;
        TargetMode targetMode = TargetMode::Target;
        StrikeTypes type = StrikeTypes::Instant;
        float castDuration = 0;
        /// From the start of the animation to the impact.
        float duration = 0.3f;
        bool causesKnockback = false;
        float knockbackForce = 1;
        float knockbackDuration = 0.12f;
        bool causesKnockdown = false;
        /// Both pass after the impact before the next strike begins.
        float delayAnimation = 0.25f;
        float delayAfterStrike = 0.05f;
        float cameraShakeImpulse = 3;
        /// Replaces the player's own hit effect.
        Template overrideHitEffect;
        float jumpArcHeight = 0;
        Curve jumpCurve;
        float spinTurns = 0;
        /// Whether the player dashes even to a target that is already within reach.
        bool dashToTarget = true;
        /// Not read: a dash takes as long as its distance needs.
        float dashDuration = 0.7f;
        /// Shapes the player's lunge.
        Curve dashCurve;
        /// May be null: the strike then hits nothing.
        std::shared_ptr<Combat::StrikeHit> hit = Combat::MakeDefaultHit();
        /// Prototypes; each performance plays copies of its own (see StrikeEffects).
        std::vector<std::shared_ptr<const Combat::Hits::StrikeEffect>> effects;
        bool mirrorAnimation = false;
        /// When valid, it plays before every use of the combo.
        Combat::StrikePreview ultimatePreview;
    };

    int StrikeCount() const { return static_cast<int>(strikes.size()); }
    bool IsValid() const { return !strikes.empty(); }
    /// Null outside the list.
    const StrikeRef* GetStrikeRef(int index) const;
    /// The record in this combo's strike table, else in the game's; null outside the list or for an unknown key.
    const Combat::Strike* GetStrike(int index) const;
    /// The strike's share of the combo's damage; the shares add up to 1.
    float GetStrikeDamageNormalizedWeight(int index) const;
    float GetBaseDmg(int level) const;

    /// These three come from the tuning tables.
    ComboRarity Rarity() const;
    int MaxTier() const;
    int GetMaxLevelForTier(int tier) const;

    /// The identity used by saves and tuning tables.
    std::string key;
    /// As shown to the player.
    std::string name = "Basic Combo";
    std::string description;
    FightingSchools schoolType = FightingSchools::None;
    ComboCategory category = ComboCategory::Main;
    /// The key of its icon.
    std::string icon;
    /// Base damage by level.
    Curve dmgCurve = Curve::Linear(1, 10, 10, 100);
    float skillDmgMult = 1;
    /// When above 0 it replaces the cooldown of the tuning tables.
    float baseCooldown = 0;
    /// These four are kept for authors; the game does not read them.
    int startSP = 1;
    int endSP = 10;
    float speedScale = 3;
    bool allowMovementDuringCombo = false;
    /// When unset, GetStrike fills it with the game's table.
    mutable std::shared_ptr<const StrikeData> strikeData;
    std::vector<StrikeRef> strikes;
};

} // namespace Vardello
