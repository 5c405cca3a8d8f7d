/*
 * Draws the shield's charges and the guard's state over the hero. A charge redraws through a
 * reaction on its timer, whereas the shield view polls the guard after each camera step, turning
 * changed outcome times into flash deadlines.
 */
#include "legacy/ui/shield/ShieldViews.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/core/Time.h"
#include "engine/reactive/Reaction.h"
#include "engine/render/Camera.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/PlayerCharacter.h"
#include "legacy/ui/world/WorldLabelPlacer.h"

#include <algorithm>

namespace Content::Scripts::UI::New::Shield {

// With 3 seconds left of 12 the fill is 1 - 0.25 = 0.75; a timer above the cooldown is held at 0.
float ShieldChargeView::FillOf(float cooldownTimer, float maxCooldown)
{
    // Without a cooldown a used charge is ready again at once.
    if (maxCooldown <= 0)
        return 1;
    return std::clamp(1 - cooldownTimer / maxCooldown, 0.f, 1.f);
}

void ShieldChargeView::UpdateData(std::shared_ptr<DataModels::ShieldCharge> charge)
{
    BaseView::UpdateData(std::move(charge));
    Engine::React(ViewLifetime(), [this] {
        const DataModels::ShieldCharge& shown = *Data();
        filling->SetFillAmount(FillOf(shown.CooldownTimer(), shown.MaxCooldown()));
    });
}

void ShieldView::OnAfterCamera()
{
    auto* player = Utils::Service<IPlayerCharacter>::Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    const bool shown = Data() && player && camera;
    // Null when the data, the player or the camera is absent, which hides all three marks below.
    const Engine::Guard* guard = shown ? &player->Character().Combat().Block() : nullptr;
    if (guard) {
        Notice(guard->LastParryTime(), seenParry, parryUntil);
        Notice(guard->LastBlockTime(), seenBlock, blockUntil);
        Rt().SetAnchoredPosition(Helpers::New::ScreenPointOf(*camera, *screen, player->Position() + offset));
    }
    const float now = Engine::Time::UnscaledNow();
    raisedMark->SetActive(guard && guard->IsBlocking());
    parryFlash->SetActive(guard && now < parryUntil);
    // A parry says more than a block, and the two never show at once.
    blockFlash->SetActive(guard && now < blockUntil && now >= parryUntil);
}

// The exchange stores the new time even when no flash follows, so each outcome is noticed once.
// With the default length, one noticed at 20.0 shows until 20.8, counted from the noticing, not
// from outcomeTime.
void ShieldView::Notice(float outcomeTime, float& seen, float& flashUntil) const
{
    if (outcomeTime == std::exchange(seen, outcomeTime) || outcomeTime == Engine::Guard::NoTime)
        return;
    flashUntil = Engine::Time::UnscaledNow() + flashSeconds;
}

} // namespace Content::Scripts::UI::New::Shield
