/*
 * Switches the hero figure and its animator on and off together, and picks the trigger that starts
 * when it is shown.
 */
#include "legacy/ui/HeroRender.h"

#include "foundation/services/LegacyService.h"

void HeroRender::Show(std::string_view animationKey)
{
    Object().SetActive(true);
    animator->SetEnabled(true);
    animator->SetTrigger(HasTrigger(animationKey) ? Engine::AnimatorId(animationKey) : Idle);
}

void HeroRender::Hide()
{
    animator->SetEnabled(false);
    Object().SetActive(false);
}

bool HeroRender::HasTrigger(std::string_view triggerName) const
{
    // Without an animator the answer is false.
    return animator && animator->HasTrigger(triggerName);
}

void HeroRender::OnCreate()
{
    Content::Scripts::Utils::Service<HeroRender>::Set(this);
    Object().SetActive(false);
}
