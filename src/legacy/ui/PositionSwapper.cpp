/*
 * Moves the controller to the ragdoll, then puts the ragdoll back under the mannequin.
 */
#include "legacy/ui/PositionSwapper.h"

void PositionSwapper::ExecuteWithDelay()
{
    const Engine::Vec3 position = Ragdoll->Position();
    const Engine::Quat rotation = Ragdoll->Rotation();
    // Detached first, so moving the controller cannot drag it along.
    Ragdoll->SetParent(nullptr);
    Controller->SetPositionAndRotation(position + Engine::Vec3(0, 1, 0), rotation);
    Ragdoll->SetParent(Mannequin, Engine::Keep::LocalPose);
    Ragdoll->SetLocalPosition({});
    Ragdoll->SetLocalRotation(Engine::Quat(1, 0, 0, 0));
}
