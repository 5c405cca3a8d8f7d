/*
 * Plays the clip as an overlay gesture and returns the timing that its caller needs.
 */
#include "engine/character/Reaction.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterGestures.h"

namespace Engine {

bool Reaction::CanRun(Character& /*character*/, const Scripting::Args& /*args*/, const ReactionInput& /*input*/) const
{
    return clip != nullptr;
}

ReactionOutput Reaction::Run(Character& character, const Scripting::Args& /*args*/, const ReactionInput& /*input*/)
{
    OverlaySettings settings;
    settings.speed = speed;
    settings.transitionIn = transitionIn;
    settings.transitionOut = transitionOut;
    settings.mask = mask;
    settings.rootMotion = true;
    character.Gestures().CrossFade(clip, settings);
    // Reads the clip's length, so CanRun must hold first; shared_from_this needs the reaction to
    // be owned by a shared_ptr.
    return {shared_from_this(), clip->length, speed, cancelTime, gravity, transitionOut};
}

} // namespace Engine
