/*
 * Runs a campfire that heals while a living player stands within its radius. OnCreate builds the
 * ring, the optional fire effect and the light, which Flicker then animates in every update.
 * HealAround adds up what the player gains, and ShowHealText turns that sum into a floating number
 * at intervals.
 */
#include "world/systems/FirecampSystem.h"

#include "combat/units/PlayerController.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitKinds.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "foundation/services/LegacyService.h"
#include "foundation/util/FloatingTextHelper.h"
#include "world/systems/UnitSystems.h"

#include <cmath>

namespace Vardello::Systems {

namespace {

/// How the ring breathes.
struct Pulse {
    float opacity;
    float speed;
};
constexpr Pulse Healing{0.9f, 4};
constexpr Pulse Idle{0.35f, 1.5f};
constexpr float FlickerSpeed = 6;
constexpr Vec3 HealTextOffset{0, 2, 0};

} // namespace

void FirecampSystem::OnCreate()
{
    ring = Object().AddChild("HealRing", {0, ringLocalY, 0}).Add<LineRenderer>();
    ring->SetCircle(radius, ringSegments);
    ring->SetWidth(ringWidth);

    if (fireEffect)
        fireEffect.Instantiate(&Object()).SetLocalPosition({0, fireHeight, 0});
    fireLight = Object().AddChild("FireLight", {0, fireHeight, 0}).Add<PointLight>();
    fireLight->color = lightColor;
    fireLight->range = lightRange;
    // Gives the ring and the light their idle look before the first update.
    Flicker(false);
}

void FirecampSystem::OnUpdate()
{
    PlayerController* player = Service<PlayerController>::Get();
    // The distance is measured along the ground, with the border counted as inside.
    const bool inRange = player && player->IsAlive() && player->GroundDistanceTo(Object().Position()) <= radius;
    if (inRange)
        HealAround(*player);
    Flicker(inRange);
    ShowHealText(player);
}

void FirecampSystem::HealAround(PlayerController& player)
{
    // Regen is a share of full health per second: 200 health at 0.05 and a frame of 0.02 seconds
    // asks for 0.2. What Heal returns is summed for the text; the enemies' share below is not.
    healAccumulator += Heal(player, player.hpMax.Value() * regen * Time::Delta());
    for (Unit* unit : UnitCache::Instance().Values())
        if (IsEnemy(unit) && unit->IsAlive())
            Heal(*unit, unit->hpMax.Value() * enemyRegenInZone * Time::Delta());
}

void FirecampSystem::Flicker(bool playerInRange)
{
    const Pulse pulse = playerInRange ? Healing : Idle;
    // Moves the sine from [-1, 1] to [0, 1]. The ring's opacity then swings between 55% and 100%
    // of the pulse's, which is 0.495 to 0.9 while healing.
    const float wave = std::sin(pulse.speed * Time::Now()) * 0.5f + 0.5f;
    ring->SetColor(ringColor.WithAlpha(pulse.opacity * Lerp(0.55f, 1.f, wave)));

    // Perlin noise changes smoothly over time, so the light wavers without jumps.
    const float noise = PerlinNoise(Time::Now() * FlickerSpeed, 0);
    fireLight->intensity = lightBaseIntensity * Lerp(0.75f, 1.1f, noise) + (playerInRange ? lightInRangeBoost : 0);
}

void FirecampSystem::ShowHealText(const PlayerController* player)
{
    floatTextTimer -= Time::Delta();
    if (floatTextTimer > 0)
        return;
    // Restarted even when nothing is shown, so a sum below 1 waits a whole interval and keeps
    // growing.
    floatTextTimer = floatTextInterval;
    if (healAccumulator < 1 || !player)
        return;
    // The whole sum is spent, not just the part shown: 3.6 appears as +4 and counting starts again
    // from 0. The range is not asked for here, so a player who has just left still sees the last
    // amount.
    const std::string text = fmt::format("+{}", RoundToInt(std::exchange(healAccumulator, 0)));
    if (auto* texts = ::Content::Scripts::Utils::Service<FloatingTextHelper>::Get())
        texts->Spawn(player->Position() + HealTextOffset, text, floatTextColor);
}

} // namespace Vardello::Systems
