/*
 * Detaches pieces from a crate, gives them physics bodies and times their disappearance. BreakOff
 * comes first, so that a piece outlives its parent; where shrinking is wanted, Init then sets the
 * schedule that OnUpdate follows.
 */
#include "combat/units/CratePieceDebris.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace Vardello {

std::vector<Ref<SceneObject>> PiecesOf(const SceneObject& whole)
{
    return {whole.Children().begin(), whole.Children().end()};
}

RigidBody& BreakOff(SceneObject& piece, float mass)
{
    piece.SetParent(nullptr);
    // On its crate's layer it would be swept up by every strike's search for victims.
    piece.SetLayer(Layers::Named("Debris"));

    const MeshRenderer* renderer = piece.Find<MeshRenderer>();
    // A piece without a mesh still gets a small box to collide with.
    const Bounds box = renderer && renderer->mesh ? renderer->mesh->LocalBounds() : Bounds{{}, Vec3(0.1f)};
    piece.Add<BoxCollider>(box.Size(), box.center);

    RigidBody& body = piece.Add<RigidBody>();
    body.mass = mass;
    return body;
}

void CratePieceDebris::Init(float lifetime, float shrink)
{
    // The floor keeps OnUpdate from dividing by zero.
    shrinkTime = std::max(shrink, 0.01f);
    // A lifetime of 3 with 0.6 of shrinking holds for 2.4.
    holdTime = std::max(lifetime - shrinkTime, 0.f);
    baseScale = Object().LocalScale();
}

void CratePieceDebris::OnUpdate()
{
    elapsed += Time::Delta();
    // Negative while the piece is still being held, so neither branch runs.
    const float progress = (elapsed - holdTime) / shrinkTime;
    if (progress >= 1)
        Object().Destroy();
    else if (progress > 0)
        Object().SetLocalScale(baseScale * SmoothStep(1, 0, progress));
}

} // namespace Vardello
