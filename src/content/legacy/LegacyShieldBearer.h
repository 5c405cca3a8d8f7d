#pragma once

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"

#include <memory>

namespace Melee {
class Shield;
}

namespace Vardello::Content {

/// How a shield's bearer watches the player's blows: how long after a blow starts the guard goes up, at the quickest
/// and the slowest; how often he waits for the blow to parry it; how long a broken guard stays down; and how near the
/// player must stand for his attack to be one to guard against.
struct GuardHabits {
    float quickestReaction = 0, slowestReaction = 0;
    float parryChance = 0;
    float openSeconds = 0;
    float threatDistance = 0;
};

/// A riot shield for an enemy kind's fists, from its member of legacy/scene.json's "shields": {"defense" (what the
/// blows wear down before the guard breaks, a blow of the player's taking 1), "angle" (the guarded arc, in degrees),
/// "parryTime" (how soon after it goes up a blow is parried), "guard" (its bearer's habits, ReadGuardHabits)}. The
/// block, the parry and the break each throw sparks.
std::shared_ptr<Melee::Shield> ReadRiotShield(const AssetNode& node);

/// The bearer's habits from the "guard" of a member of "shields": {"reaction": [quickest, slowest] in seconds,
/// "parryChance" in [0, 1], "openSeconds", "threatDistance" in metres}, each one required.
GuardHabits ReadGuardHabits(const AssetNode& shield);

/// The shield slung on the fighter's left forearm, and what brings it up before his chest as the player's blow comes at
/// him, in the bearer's habits. The fighter's body is on the object already.
void AddShieldBearer(SceneObject& fighter, const GuardHabits& habits);

/// Raises the guard of the enemy on its object when the player's blow comes at him, a moment after it starts, as one
/// who watches the fist does, and keeps it up until the player's attack on him is over or he strikes himself. Now and
/// then he waits for the blow and raises the guard just as it lands, which parries it; the others block, and the
/// blocks wear the guard down until it breaks. A broken guard stays down for a while: that is the opening that the
/// player has fought for.
class GuardAgainstBlows final : public Component {
public:
    /// Shown while the guard is up, and the one slung on the arm while it is down.
    Ref<SceneObject> raisedShield;
    Ref<SceneObject> slungShield;

    GuardHabits habits;

private:
    void OnUpdate() override;
    /// Whether the player's attack is on this fighter, and whether a blow of it is under way.
    bool IsAttacked() const;
    bool IsBlowComing() const;
    /// Whether the blow that comes is landing now.
    bool IsBlowLanding() const;
    /// Whether the fighter is in a state to hold a guard, and his guard is not broken.
    bool MayGuard() const;
    void ShowShield(bool raised);

    /// How long the blow that the guard is not up against has been coming, how long it takes him to react, and
    /// whether he waits for it to land.
    float comingFor = 0;
    float reaction = 0;
    bool waitsToParry = false;
};

} // namespace Vardello::Content
