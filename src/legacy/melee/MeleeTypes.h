#pragma once

#include <cstdint>

/// The melee module: stances, attack states, skills, combo trees and strikers of framework characters.
namespace Melee {

/// The eight keys of melee input; every input, combo item and combo slot names one.
enum class MeleeKey : std::uint8_t { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7 };

/// Whether a combo item is played by a tap or by releasing a charge.
enum class MeleeMode : std::uint8_t { Tap = 0, Charge = 1 };

/// Whether a root item may only start a combo or may also break into a running one.
enum class MeleeExecute : std::uint8_t { InOrder = 0, AnyTime = 1 };

/// The phase of a stance's attack state machine; one at a time, each a bit so that masks can hold several.
enum class MeleePhase : std::uint8_t {
    None = 1,
    Reaction = 2,
    Charge = 4,
    Anticipation = 8,
    Strike = 16,
    Recovery = 32,
};

/// The direction of a skill's strikes.
enum class MeleeDirection : std::uint8_t {
    None = 0,
    Left = 1,
    Right = 2,
    Forward = 3,
    Backwards = 4,
    Upwards = 5,
    Downwards = 6,
};

/// How a skill moves its character.
enum class MeleeMotion : std::uint8_t { None = 0, RootMotion = 1, MotionWarp = 2 };

/// Which strikers a skill uses.
enum class MeleeStrikers : std::uint8_t { All = 0, None = 1, ById = 2 };

/// Seconds of each phase of one attack.
struct AttackDuration {
    float Anticipation = 0;
    float Strike = 0;
    float Recovery = 0;

    /// The seconds of the whole attack, and of its anticipation and strike.
    float Total() const { return Anticipation + Strike + Recovery; }
    float AnticipationStrike() const { return Anticipation + Strike; }
};

/// The share of a melee sequence that each phase takes.
struct AttackRatio {
    float Anticipation = 0;
    float Strike = 0;
    float Recovery = 0;
};

/// How fast each phase plays; 1 is the clip's own pace.
struct AttackSpeed {
    float Anticipation = 1;
    float Strike = 1;
    float Recovery = 1;
};

} // namespace Melee
