/*
 * Eases an alpha towards its maximum while the player's share of hit points is at or below the
 * threshold, and towards zero otherwise, then lays a sine pulse over it.
 */
#include "ui/hud/hud/LowHpOverlay.h"

#include "combat/units/PlayerController.h"

namespace Vardello::UI {

namespace {
constexpr float FaintAlpha = 0.01f;
}

void LowHpOverlay::OnCreate()
{
    group = Object().GetOrAdd<CanvasGroup>();
    group->SetAlpha(0);
    // The picture lies over the screen, so touches must pass through it.
    group->blocksRaycasts = false;
    group->interactable = false;
}

void LowHpOverlay::OnUpdate()
{
    const PlayerController* player = Service<PlayerController>::Get();
    // With no player, or a dead one, it vanishes at once and does not fade.
    if (!player || !player->IsAlive())
        baseAlpha = 0;
    else if (static_cast<float>(player->Hp() / player->hpMax.Value()) <= threshold)
        baseAlpha = Lerp(baseAlpha, maxAlpha, fadeInSpeed * Time::Delta());
    else
        baseAlpha = Lerp(baseAlpha, 0.f, fadeOutSpeed * Time::Delta());
    // The fade never quite ends, and a picture over the whole screen is dear to draw.
    group->SetAlpha(baseAlpha > FaintAlpha ? baseAlpha + Pulse() : 0);
}

// The swing grows with the fade: at a base of 0.85 it is 0.12 either way, so 0.73 to 0.97, and at
// half that base it is 0.06.
float LowHpOverlay::Pulse() const
{
    return baseAlpha / maxAlpha * pulseAmplitude * std::sin(Time::Now() * pulseFrequency * 2 * Pi);
}

} // namespace Vardello::UI
