/*
 * Times the player's active guard and the charges that pay for it. The charge list follows a stat:
 * a reaction resizes it when the rounded count changes. An activation puts one ready charge on
 * cooldown, remembers the guard's defence, replaces it and raises the guard; the update counts the
 * active time down and then restores the defence and lowers the guard. Charges and guard are timed
 * separately, so a charge goes on cooling after the guard is down.
 */
#include "legacy/models/shield/ShieldModel.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/reactive/Reaction.h"
#include "legacy/melee/Shield.h"
#include "legacy/models/PlayerCharacter.h"
#include "legacy/models/balance/Balance.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::DataModels {

namespace {

using Stats::StatParameters;

/// The older player's character, or null while there is no player.
Engine::Character* PlayerCharacter()
{
    auto* player = Utils::Service<IPlayerCharacter>::Get();
    return player ? &player->Character() : nullptr;
}

} // namespace

ShieldCharge::ShieldCharge(const ShieldModel& shield) : shield(shield), cooldownTimer(shield.Lifetime(), 0.f) {}

const Engine::Lifetime& ShieldCharge::Lifetime() const
{
    return shield.Lifetime();
}

float ShieldCharge::MaxCooldown() const
{
    return shield.ChargeCooldown();
}

ShieldModel::ShieldModel(Engine::Lifetime lifetime)
    : Model(lifetime), stats(lifetime, Stats::StatParametersUtils::GetBoostOutputType), chargesVersion(lifetime, 0),
      maxCharges(lifetime,
                 [this] {
                     const double count = stats.GetValue(StatParameters::ShieldCharges);
                     // Under the default rounding mode a half goes to the even neighbour: 2.5
                     // gives 2 and 3.5 gives 4.
                     return static_cast<std::int32_t>(std::nearbyint(count));
                 }),
      parryTime(lifetime, [this] { return static_cast<float>(stats.GetValue(StatParameters::ShieldParryTime)); }),
      chargeCooldown(lifetime,
                     [this] { return static_cast<float>(stats.GetValue(StatParameters::ShieldChargeCooldown)); })
{
}

const std::vector<ShieldModel::Charge>& ShieldModel::Charges() const
{
    // Read for the tracking alone. The list is a plain vector, so a computation that reads it
    // would not learn of a resize without this version, which Resize invalidates.
    chargesVersion.Value();
    return charges;
}

bool ShieldModel::CanActivate() const
{
    return std::ranges::any_of(Charges(), [](const Charge& charge) { return !charge->InCooldown(); });
}

void ShieldModel::OnInitialize()
{
    Model::OnInitialize();
    // Watches the charge count from its present value on, so that the base values below fill the list.
    Engine::React(Lifetime(), [this, seen = false]() mutable {
        // Read ahead of the early return, so that the first run already depends on the count;
        // otherwise the reaction would have nothing to wake it.
        const std::int32_t count = MaxCharges();
        if (!std::exchange(seen, true))
            return;
        const Engine::NoWatch noWatch;
        Resize(count);
    });
    Balance::RegisterBaseStats(stats, Lifetime(), Balance::Balance::Shield::GetBaseStats());
}

void ShieldModel::Resize(std::int32_t count)
{
    // A negative count becomes 0 here, before the cast could make it a huge size. From 2 charges,
    // a count of 4 adds two ready ones, and a count of 1 drops the second along with its cooldown;
    // those that stay keep their timers.
    const auto wanted = static_cast<std::size_t>(std::max(0, count));
    while (charges.size() < wanted)
        charges.push_back(std::make_shared<ShieldCharge>(*this));
    charges.resize(wanted);
    chargesVersion.Invalidate();
}

bool ShieldModel::TryActivate()
{
    if (!CanActivate())
        return false;
    Engine::Character* character = PlayerCharacter();
    if (!character)
        return false;
    Engine::Guard& guard = character->Combat().Block();
    // The last of the checks, all made before anything changes, so a refused press costs no
    // charge.
    if (guard.IsBlocking() || !character->Combat().Targets().HasPrimary())
        return false;
    shieldActiveTimer = Balance::Balance::Shield::ACTIVE_SHIELD_TIME;
    // CanActivate has found a ready charge above and no timer has changed since, so the search
    // ends on one.
    const auto ready = std::ranges::find_if(charges, [](const Charge& charge) { return !charge->InCooldown(); });
    (*ready)->SetCooldownTimer(ChargeCooldown());
    if (const auto shield = std::dynamic_pointer_cast<Melee::Shield>(guard.CurrentShield()))
        shield->SetupParryTime(ParryTime());
    // Must be read before the override below. As a raised guard was refused above, this is the
    // defence from before the activation, which Deactivate gives back.
    initialDefence = guard.Defense();
    guard.SetDefense(Balance::Balance::Shield::ACTIVE_SHIELD_DEFENCE);
    guard.Raise();
    return true;
}

void ShieldModel::Deactivate()
{
    Engine::Character* character = PlayerCharacter();
    if (!character || !character->Combat().Block().IsBlocking())
        return;
    Engine::Guard& guard = character->Combat().Block();
    guard.SetDefense(initialDefence);
    guard.Lower();
}

void ShieldModel::OnUpdate(float deltaTime)
{
    Model::OnUpdate(deltaTime);
    // Comes before the return below, so charges recharge with the guard down or the player absent
    // too.
    CoolDown(deltaTime);
    // Without a player there is no guard to time.
    Engine::Character* character = PlayerCharacter();
    if (!character || !character->Combat().Block().IsBlocking())
        return;
    shieldActiveTimer -= deltaTime;
    if (shieldActiveTimer <= 0)
        Deactivate();
}

void ShieldModel::CoolDown(float deltaTime)
{
    // The charges cool side by side, not one after another. The timer stops at 0, which means
    // ready: 0.2 left and a frame of 0.5 gives 0, not -0.3.
    for (const Charge& charge : charges)
        if (charge->InCooldown())
            charge->SetCooldownTimer(std::max(0.f, charge->CooldownTimer() - deltaTime));
}

} // namespace Content::Scripts::DataModels
