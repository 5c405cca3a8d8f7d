#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Prelude.h"

#include <string_view>

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Vardello::Content {

/// The parts of a fighter's model, for the template that is being built to wire up.
struct FighterModel {
    /// "Model": free to be hidden, squashed, lifted and spun. Its scale is 1.
    SceneObject& root;
    /// On "Rig", the root's child, with the controller of FighterAnimation.h.
    Animator& animator;
    /// The whole body in one mesh.
    SkinnedMeshRenderer& renderer;
    SceneObject& head;
    SceneObject& leftHand;
    SceneObject& rightHand;
    SceneObject& leftFoot;
    SceneObject& rightFoot;
    /// Metres from the ground to the top of the head, and half the width of the body.
    float height;
    float radius;
};

/// Adds a humanoid, with its blob shadow, that stands on the parent's origin and faces its forward axis.
/// The look is a key of assets/fighters/looks.json: a unit key, an NPC key or "dummy". Throws for an unknown one.
FighterModel AddFighterModel(SceneObject& parent, std::string_view look);

} // namespace Vardello::Content
