/*
 * Runs a pickup from the moment it gets its data until it has paid. SetData rearms a pooled
 * pickup; each update then runs down the spawn wait, watches for the player, and once
 * processCollect is set moves the pickup along its flight. On arrival the data pays first and the
 * pickup goes back to the pool last, ready for the next SetData.
 */
#include "legacy/units/loot/Loot.h"

#include "engine/character/Character.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/loot/LootData.h"
#include "legacy/units/systems/LootSpawnSystem.h"

#include <algorithm>
#include <array>

namespace Content::Scripts::Loot {

namespace {

constexpr float FlightScale = 0.5f;

const char* RarityName(Rarity rarity)
{
    // The enumeration's number is the index, so the names must stand in the order of the Rarity
    // values. A negative value turns into a huge index and fails the size check too.
    constexpr std::array names{"Common", "Uncommon", "Rare", "Epic", "Legendary"};
    const auto index = static_cast<std::size_t>(rarity);
    return index < names.size() ? names[index] : "";
}

} // namespace

void Loot::OnCreate()
{
    originalScale = Object().LocalScale();
}

void Loot::SetData(std::shared_ptr<BaseLootData> lootData, float showSeconds)
{
    // A pickup that flew before comes back from the pool shrunk.
    Object().SetLocalScale(originalScale);
    data = std::move(lootData);
    showTimer = showSeconds;
    spawnTimer = SPAWN_WAIT;
    processCollect = false;
    const Engine::Color glow = raritiesColor && data
                                   ? raritiesColor->Find(RarityName(data->GetRarity())).value_or(Engine::Colors::White)
                                   : Engine::Colors::White;
    for (Engine::ParticleSystem* fx : {glowFx1.Get(), glowFx2.Get(), glowFx3.Get()})
        if (fx)
            fx->settings.startColor = glow;
}

void Loot::OnUpdate()
{
    const float dt = Engine::Time::Delta();
    spawnTimer -= dt;
    // The timer keeps falling below zero, so after the wait this check passes on each update until
    // SetData sets it again.
    if (spawnTimer > 0)
        return;
    if (!processCollect)
        WaitForPlayer(dt);
    // This is no else branch: a flight that WaitForPlayer has just started takes its first step in
    // the same update.
    if (processCollect)
        Fly();
}

void Loot::WaitForPlayer(float dt)
{
    const Engine::Character* player = Engine::Character::Player();
    if (!player)
        return;
    Engine::SceneObject& target = player->Object();
    // The show timer starts only after the spawn wait. With showSeconds 3 and a player who stays
    // far, the flight begins about 2 + 3 = 5 seconds after SetData.
    if (glm::distance(target.Position(), Object().Position()) <= AUTO_COLLECT_DISTANCE)
        FlyToTarget(target, NEAR_FLY_TIME);
    else if ((showTimer -= dt) <= 0)
        FlyToTarget(target, FAR_FLY_TIME);
}

void Loot::FlyToTarget(Engine::SceneObject& target, float seconds)
{
    processCollect = true;
    flyTime = seconds;
    flyStartTime = Engine::Time::Now();
    flyStartPosition = Object().Position();
    flyTarget = &target;
    scaleTween = Engine::Tweens::Scale(Object(), FlightScale, seconds).SetEase(Engine::Ease::OutQuad);
}

void Loot::Fly()
{
    // A flight time of zero counts as arrived and avoids the division. 0.15 s into a near flight
    // of 0.3 s, t is 0.5, halfway from the start to where the target is now.
    const float t = flyTime > 0 ? (Engine::Time::Now() - flyStartTime) / flyTime : 1;
    // It homes on where the target is now; a target that is gone leaves it where it got to.
    if (flyTarget)
        Object().SetPosition(flyStartPosition + (flyTarget->Position() - flyStartPosition) * std::clamp(t, 0.f, 1.f));
    if (t < 1)
        return;
    // The tween has to end before the release, or it could go on shrinking an object that is
    // already in use again.
    scaleTween.Kill();
    processCollect = false;
    // Held apart: the release may hand this pickup new data at once.
    if (const auto paid = std::move(data))
        paid->Collect();
    if (Systems::Loot::LootSpawnSystem* system = Utils::Service<Systems::Loot::LootSpawnSystem>::Get())
        system->Release(*this);
    else
        Engine::ObjectPool::Release(Object());
}

} // namespace Content::Scripts::Loot
