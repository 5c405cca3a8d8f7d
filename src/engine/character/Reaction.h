#pragma once

#include "engine/animation/ClipOverlay.h"
#include "engine/character/CombatRecords.h"
#include "engine/scripting/Args.h"

#include <memory>

namespace Engine {

class Character;
class Reaction;

/// What playing a reaction started: the reaction, or null when none played, with what its caller needs to time it.
struct ReactionOutput {
    std::shared_ptr<Reaction> reaction;
    /// Seconds of the clip, to be divided by the speed.
    float length = 0;
    float speed = 1;
    /// Seconds after the start before which it cannot be cancelled.
    float cancelTime = 0;
    /// The gravity influence while it plays.
    float gravity = 1;
    float transitionOut = 0.25f;
};

/// How a character answers being struck: a gesture, shared as configuration by every character that plays it.
class Reaction : public std::enable_shared_from_this<Reaction> {
public:
    virtual ~Reaction() = default;

    /// The gesture that it plays, with its body mask, speed and fades; how soon it can be cancelled, and the gravity
    /// influence while it plays.
    AnimationClipPtr clip;
    std::shared_ptr<const BoneMask> mask;
    float speed = 1;
    float cancelTime = 0;
    float gravity = 1;
    float transitionIn = 0.1f;
    float transitionOut = 0.25f;

    /// Whether it can play for the character; the pair is (the character, the source of the strike). It needs a clip.
    virtual bool CanRun(Character& character, const Scripting::Args& args, const ReactionInput& input) const;
    /// Plays it as the character's gesture.
    virtual ReactionOutput Run(Character& character, const Scripting::Args& args, const ReactionInput& input);
};

} // namespace Engine
