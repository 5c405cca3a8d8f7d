/*
 * Registers two camera components as services and hands the live role between their virtual
 * cameras by swapping priorities.
 */
#include "legacy/units/systems/CameraRig.h"

#include "engine/camera/CameraBrain.h"
#include "foundation/services/LegacyService.h"

namespace Content::Scripts::Cameras {

void MainCamera::OnCreate()
{
    Utils::Service<MainCamera>::Set(this);
}

void FocusCamera::OnCreate()
{
    Utils::Service<FocusCamera>::Set(this);
}

void MakeFocusLive(const FocusCamera* focus, const MainCamera* main, bool focusLive)
{
    // With focusLive true the focus camera gets 100 and the main one 10; false swaps the numbers.
    if (focus && focus->VirtualCamera())
        focus->VirtualCamera()->priority = focusLive ? LivePriority : WaitingPriority;
    if (main && main->VirtualCamera())
        main->VirtualCamera()->priority = focusLive ? WaitingPriority : LivePriority;
}

} // namespace Content::Scripts::Cameras
