/*
 * Runs a pickup from its drop to its reward. Each frame takes one of two paths: flying steers the
 * object to the player, resting holds it in place until the player has room and is near. Both end
 * in ReachPlayer, which either sets a refused pickup to rest or recycles the object and pays out
 * the record. OnEnable resets the state for each use, so DecideAutoPickup has to run after it, and
 * after the record is set.
 */
#include "economy/loot/LootPickupGeneric.h"

#include "combat/units/PlayerController.h"
#include "economy/loot/GroundLootIconVisual.h"
#include "economy/loot/LootKinds.h"
#include "economy/loot/LootParabolaMover.h"
#include "economy/loot/LootWindows.h"
#include "economy/loot/SimLootConfig.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/services/SceneObjectPool.h"
#include "foundation/text/LocalizationUtils.h"
#include "world/sound/SoundManager.h"

#include <cmath>

namespace Vardello::Loot {

namespace {

/// Up, and to either side of the way to the player.
Vec3 PopOutVelocity(const SimLootConfig& config, Vec3 toPlayer)
{
    constexpr float MinSqrDistance = 0.0001f;
    const Vec3 way = Flat(toPlayer);
    // Turns the flat direction by 90 degrees: (3, 0, 4) gives (-4, 0, 3) / 5 = (-0.8, 0, 0.6).
    // Closer than 0.01 there is no usable direction and the division could fail, so a fixed side
    // is taken.
    const Vec3 side = SqrLength(way) > MinSqrDistance ? Vec3(-way.z, 0, way.x) / Length(way) : Axis::Right;
    return (Random().Value() < 0.5f ? -side : side) * config.magnetPopOutSpeed + Axis::Up * config.magnetPopUpSpeed;
}

/// How a pickup fidgets beside a player who has no room for it.
Vec3 Wobble()
{
    // The absolute value keeps the object from sinking below its resting place: it sways up to
    // 0.08 sideways and rises up to 0.06.
    const float phase = Time::Now() * 12;
    return {std::sin(phase) * 0.08f, std::abs(std::sin(phase * 0.7f)) * 0.06f, 0};
}

} // namespace

void LootPickupGeneric::DecideAutoPickup(const PlayerController* player)
{
    // Without a player a record rests.
    state.requiresManualPickup = loot && !(player && loot->CanCollect(player));
}

void LootPickupGeneric::ApplyVfxColor(Color color)
{
    if (vfx)
        vfx->settings.startColor = color;
}

void LootPickupGeneric::OnEnable()
{
    state = {};
    state.createdAt = Time::Now();
}

void LootPickupGeneric::OnUpdate()
{
    const SimLootConfig* config = SimLootConfig::Current();
    PlayerController* player = Service<PlayerController>::Get();
    if (!config || !player)
        return;
    if (state.requiresManualPickup)
        Rest(*config, *player);
    else
        Fly(*config, *player);
}

void LootPickupGeneric::Fly(const SimLootConfig& config, PlayerController& player)
{
    const Vec3 position = Object().Position();
    const Vec3 offset = player.Position() + Axis::Up * config.magnetTargetHeight - position;
    // Only the first frame of flight sets the launch velocity; later frames bend it towards the
    // player.
    if (!state.magnetVelocity)
        state.magnetVelocity = PopOutVelocity(config, offset);

    const float dt = Time::Delta();
    Vec3& velocity = *state.magnetVelocity;
    // The exponential makes steering independent of frame rate. With sharpness 10, one frame of
    // 0.1 s closes 1 - e^-1, about 63%, of the gap to a fixed target, and two frames of 0.05 s
    // close the same.
    velocity =
        Lerp(velocity, Normalized(offset) * config.magnetMaxSpeed, 1 - std::exp(-config.magnetSteerSharpness * dt));
    const Vec3 step = velocity * dt;
    Object().SetPosition(position + step);

    // In long frames a pickup would leap back and forth over the player for ever, so passing through counts too.
    const bool passesPlayer = SqrLength(step) >= SqrLength(offset) && glm::dot(step, offset) > 0;
    // The dot product keeps a long step away from the player, as just after the launch, from
    // counting as a pass.
    if (Length(offset) <= config.magnetCollectDistance || passesPlayer)
        ReachPlayer(player);
}

void LootPickupGeneric::Rest(const SimLootConfig& config, PlayerController& player)
{
    if (!state.restPosition) {
        // Until the delay is over the object is not pinned and may still be moved; where it is
        // then becomes its resting place.
        if (Time::Now() - state.createdAt < config.pickupDelay)
            return;
        state.restPosition = Object().Position();
    }

    // Measured from the resting place, not from the wobbling object, so the wobble cannot shift
    // the result.
    const float distance = player.GroundDistanceTo(*state.restPosition);
    const bool canCollect = loot && loot->CanCollect(&player);
    if (canCollect && distance <= config.pickupRadius)
        return ReachPlayer(player);

    // Refusal shows at twice the pickup radius: with a radius of 1.5, up to 3. Otherwise the zero
    // offset below puts the object back on its spot.
    const bool refused = !canCollect && distance <= 2 * config.pickupRadius;
    if (refused)
        ShowNoSpaceHint();
    Object().SetPosition(*state.restPosition + (refused ? Wobble() : Vec3()));
}

void LootPickupGeneric::ShowNoSpaceHint()
{
    ILootTexts* texts = Service<ILootTexts>::Get();
    if (!texts || !loot)
        return;
    if (dynamic_cast<const EnergyLoot*>(loot.get()))
        texts->TrySpawnEnergyFullToast();
    else
        texts->TrySpawnHealThrottled(state.lastNoSpaceTime, "Max " + LocalizationUtils::Localize(loot->StackKey()));
}

void LootPickupGeneric::ReachPlayer(PlayerController& player)
{
    // Room may have run out during the flight, for instance through another pickup. The object
    // then settles where it is, with no new delay.
    if (loot && !loot->CanCollect(&player)) {
        state.requiresManualPickup = true;
        state.restPosition = Object().Position();
        return;
    }

    // Recycled first, so that whatever the reward sets off, it is given once.
    const LootPtr record = loot;
    // Clears the loot member, so the local pointer has to keep the record alive for the rest of
    // this method.
    Recycle();

    const auto* shards = dynamic_cast<const ShardsLoot*>(record.get());
    // Read before Collect, which adds these very shards; afterwards the balance would no longer
    // show that the player had none.
    const bool isNewCombo = shards && player.wallet->Get(shards->StackKey()) <= 0;
    if (record)
        record->Collect(&player);
    Sound::PlayOneShot(Sound::SoundNames::ITEM_LOOT_PICKUP);

    if (ILootTexts* texts = Service<ILootTexts>::Get(); texts && record) {
        texts->SpawnLootPickup(*record, std::nullopt);
        if (shards)
            texts->ShowComboShardRewardPopup(*shards, isNewCombo);
    }
}

void LootPickupGeneric::Recycle()
{
    if (IWorldLootLabels* labels = Service<IWorldLootLabels>::Get())
        labels->Unbind(*this);
    loot = nullptr;
    if (auto* mover = Object().Find<LootParabolaMover>())
        mover->ResetForPool();
    if (auto* icon = Object().Find<GroundLootIconVisual>())
        icon->Unbind();
    // Last, once label, record, mover and icon have let go of the object, since the pool may hand
    // it out again.
    SceneObjectPool::Destroy(Object());
}

} // namespace Vardello::Loot
