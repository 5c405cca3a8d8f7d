/*
 * Brings the social kit up and then runs one completion step, either at once when the kit is
 * already initialised or as the callback of its initialisation.
 */
#include "online/mediation/FacebookInitializer.h"

#include "engine/platform/kits/SocialKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "foundation/services/RunService.h"

namespace Vardello::Mediation::Facebook {

void FacebookInitializer::Bootstrap()
{
    StartRunService<FacebookInitializer>("FacebookInitializer");
}

void FacebookInitializer::OnCreate()
{
    Service<FacebookInitializer>::Set(this);
    ISocialKit& social = *Kits().social;
    // Both branches end in the same static function, so the callback carries no pointer to this
    // component.
    if (social.IsInitialised())
        OnInitComplete();
    else
        social.Initialise(OnInitComplete);
}

void FacebookInitializer::OnInitComplete()
{
    ISocialKit& social = *Kits().social;
    social.ActivateApp();
    social.SetAdvertiserTracking(true);
    social.SetAdvertiserIdCollection(true);
}

} // namespace Vardello::Mediation::Facebook
