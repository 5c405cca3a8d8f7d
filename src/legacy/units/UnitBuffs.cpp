/*
 * Keeps the buffs on one unit as a list in order of arrival and turns them into combined parameter
 * changes and periodic damage. AddBuff appends entries and ProcessRemoveBuff erases them, and both
 * recombine the totals at once. ApplyActiveBuffs walks the list, drops what has expired and lets
 * ApplyDamagePerSeconds strike the owner. An entry holds its key, by which its kind is looked up
 * again whenever it is needed. A tick can come back here through the owner's death, so a list
 * position has to be checked again after one.
 */
#include "legacy/units/UnitBuffs.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/effects/BuffsModel.h"
#include "legacy/models/effects/TimedEffectsModel.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace Content::Scripts::Buffs {

using DataModels::BuffModel;
using DataModels::BuffsModel;

namespace {

// The expiry test is now > expirationTime, which infinity never lets pass, so an endless buff
// needs no case of its own.
constexpr float Forever = std::numeric_limits<float>::infinity();
const Engine::Color TickTextColor{1, 0, 0, 1};
const Engine::Vec3 TickTextOffset{0.2f, 0.6f, 0};
const Engine::Vec3 EffectOffset{0, 1, 0};

bool Damages(BuffModel& model)
{
    return model.DamagePerSeconds() > 0 || model.DamagePerSecondsByHealthPercent() > 0;
}

} // namespace

UnitBuffs::UnitBuffs(IBuffTarget& owner) : owner(owner), buffsModel(Utils::Service<BuffsModel>::Get()) {}

void UnitBuffs::Reset()
{
    // Asked again here because the slot may have been empty when the constructor read it.
    buffsModel = Utils::Service<BuffsModel>::Get();
    Buffs.list.clear();
    HasActiveBuff = false;
    buffParametersAdditive = {};
    buffParametersMultiplier = {};
}

BuffModel* UnitBuffs::Model(const std::string& buffKey) const
{
    return buffsModel ? buffsModel->TryGet(buffKey).get() : nullptr;
}

int UnitBuffs::CountOf(const std::string& buffKey) const
{
    return static_cast<int>(std::ranges::count(Buffs.list, buffKey, &Buff::buffKey));
}

void UnitBuffs::AddBuff(const std::string& buffKey)
{
    if (owner.IsDead())
        return;
    BuffModel* model = Model(buffKey);
    if (!model) {
        Engine::Log::Info("Buff model with key {} not exist", buffKey);
        return;
    }
    const float now = Engine::Time::Now();
    const float expiry = model->IsInfinity() ? Forever : now + model->Duration();
    if (!model->EnableStacking()) {
        const auto same = std::ranges::find(Buffs.list, buffKey, &Buff::buffKey);
        if (same != Buffs.list.end()) {
            // A refresh can lengthen a buff but not shorten it: with 12 stored, a new expiry of 10
            // + 5 = 15 gives 15, while a stored 20 stays. The set of buffs is unchanged, so
            // nothing is recombined and no effect plays.
            same->expirationTime = std::max(same->expirationTime, expiry);
            return;
        }
    } else if (model->MaxStacking() > 0 && CountOf(buffKey) >= model->MaxStacking()) {
        // With a limit of 3 the fourth application is dropped and extends none of the three; a
        // limit of 0 or less means no limit.
        return;
    }
    Buff buff{model->Key(), expiry, std::nullopt};
    // The record starts at the present time, so the first tick comes only after a full interval.
    if (Damages(*model))
        buff.unitDamagePerSecond =
            UnitDamagePerSecond{now, model->DamagePerSeconds(), model->DamagePerSecondsByHealthPercent(),
                                model->DamagePerSecondsFrequency(), model->AttackType()};
    Buffs.list.push_back(std::move(buff));
    HasActiveBuff = true;
    RecalculateBuffs();
    PlayApplyEffect(*model);
}

void UnitBuffs::PlayApplyEffect(const BuffModel& model) const
{
    if (model.EffectOnBuffApply().empty())
        return;
    const auto* effects = Utils::Service<DataModels::TimedEffectsModel>::Get();
    const auto effect = effects ? effects->TryGet(model.EffectOnBuffApply()) : nullptr;
    // A kind whose visual the scene has not wired shows nothing.
    if (!effect || !effect->FX())
        return;
    Engine::SceneObject& body = owner.Body();
    effect->PlayEffect(body.Position() + EffectOffset, Engine::Quat(1, 0, 0, 0), &body,
                       model.EffectOnBuffApplyDuration());
}

void UnitBuffs::RemoveBuff(const std::string& buffKey)
{
    if (owner.IsDead())
        return;
    // Runs down from the end, since a removal shifts the later entries and an upward walk would
    // skip the one that moves into the gap.
    for (int index = static_cast<int>(Buffs.list.size()) - 1; index >= 0; --index)
        if (Buffs.list[index].buffKey == buffKey)
            ProcessRemoveBuff(index);
}

void UnitBuffs::ProcessRemoveBuff(int buffIndex)
{
    if (buffIndex < 0 || buffIndex >= static_cast<int>(Buffs.list.size()))
        return;
    Buffs.list.erase(Buffs.list.begin() + buffIndex);
    HasActiveBuff = !Buffs.list.empty();
    RecalculateBuffs();
}

void UnitBuffs::RecalculateBuffs()
{
    // Built up from fresh values instead of undoing a single buff, so stacked entries count once
    // each and a key without a model adds nothing.
    UnitParameters::Additive additive;
    UnitParameters::Multiplier multiplier;
    for (const Buff& buff : Buffs.list)
        if (BuffModel* model = Model(buff.buffKey)) {
            additive = additive.Combine(UnitParameters::Additive::FromUnitBuff(*model));
            multiplier = multiplier.Combine(UnitParameters::Multiplier::FromUnitBuff(*model));
        }
    buffParametersMultiplier = multiplier;
    buffParametersAdditive = additive;
}

void UnitBuffs::ApplyActiveBuffs()
{
    if (!HasActiveBuff)
        return;
    const float now = Engine::Time::Now();
    // From the last, so that a removal leaves the positions still to visit in place; a tick may end the unit's
    // life and its buffs with it, so each step looks at the list again.
    for (int index = static_cast<int>(Buffs.list.size()) - 1; index >= 0; --index) {
        if (index >= static_cast<int>(Buffs.list.size()))
            continue;
        if (now > Buffs.list[index].expirationTime) {
            ProcessRemoveBuff(index);
            continue;
        }
        if (!Buffs.list[index].unitDamagePerSecond)
            continue;
        // Works on a copy, because the tick may empty the list and would leave a reference
        // dangling. The copy goes back afterwards to keep its new lastDamageTime, if the position
        // still exists.
        Buff buff = Buffs.list[index];
        ApplyDamagePerSeconds(buff, now);
        if (index < static_cast<int>(Buffs.list.size()))
            Buffs.list[index] = std::move(buff);
    }
}

void UnitBuffs::ApplyDamagePerSeconds(Buff& buff, float time)
{
    BuffModel* model = Model(buff.buffKey);
    if (!model || !buff.unitDamagePerSecond)
        return;
    UnitDamagePerSecond& record = *buff.unitDamagePerSecond;
    // Game time is in seconds and the frequency in milliseconds: after a tick at 10 with a
    // frequency of 500, the next one comes once the time is past 10.5. A frequency of 0 gives no
    // ticks.
    if (!Damages(*model) || record.frequency == 0 || !(time > record.lastDamageTime + record.frequency / 1000))
        return;
    // A unit already brought to nothing is not hurt again, so its death, its loot and its kill come once.
    if (owner.Health() <= 0)
        return;
    // A percentage in the model takes precedence over the flat amount: 0.02 of a maximum health of
    // 500 is 10 per second, which at a frequency of 500 makes a tick of 5.
    const float perSecond = model->DamagePerSecondsByHealthPercent() > 0
                                ? record.damageByHealthPercent * static_cast<float>(owner.MaxHealth())
                                : record.damage;
    record.lastDamageTime = time;
    const float tickDamage = record.frequency * perSecond / 1000;
    owner.SpawnText(fmt::format("Tick damage: {}", tickDamage), TickTextColor,
                    owner.Body().Position() + TickTextOffset);
    // Comes last, since the blow may kill the owner and clear its buffs.
    owner.ApplyTickDamage(tickDamage, record.attackType);
}

} // namespace Content::Scripts::Buffs
