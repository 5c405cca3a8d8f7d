#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Prototype {
class LegController;
class ProgrammaticAnimationController;
class TestAnim;
} // namespace Vardello::Prototype

/// Greybox bodies for the sandbox's animation tools, made of primitives.
namespace Vardello::Content {

/// A torso with two arms, "Left" and "Right", that stretch along their local y axis.
Prototype::ProgrammaticAnimationController& AddStrikeRig(SceneObject& parent, Vec3 position);
/// A body on two elastic legs that walks round a circle while its walker is on.
Prototype::LegController& AddLeggedBody(SceneObject& parent, Vec3 position);
/// A figure whose animator has the states "Idle", "Hit1", "Hit2" and "Hit3", with the preview on it.
Prototype::TestAnim& AddPosedFigure(SceneObject& parent, Vec3 position);

/// Walks its object round a circle and tells the legs how fast it goes.
class CircleWalker final : public Component {
public:
    Ref<Prototype::LegController> legs;
    float radius = 1.5f;
    /// Metres a second along the circle.
    float speed = 1.5f;
    bool walking = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vec3 centre{};
    float angle = 0;
};

} // namespace Vardello::Content
