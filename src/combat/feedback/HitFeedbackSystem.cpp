/*
 * Answers a player's hit on an enemy with a short slowdown, a squash of the victim's model and a
 * push away from the attacker. The tweens and the end of the slowdown run on unscaled time, so the
 * slowdown does not stretch them. Running tweens are kept per unit and are completed, which puts
 * the model back at rest, before a new one starts, when the unit unregisters and when the system
 * is destroyed.
 */
#include "combat/feedback/HitFeedbackSystem.h"

#include "combat/feedback/UnitHits.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitKinds.h"

namespace Vardello::Systems {

namespace {

SceneObject& ModelOf(const Unit& unit)
{
    return unit.modelRoot ? *unit.modelRoot : unit.Object();
}

Vec3 RecoilDirection(const HitInfo& info)
{
    const SceneObject& victim = info.victim->Object();
    const Vec3 away = info.attacker ? Flat(victim.Position() - info.attacker->Object().Position()) : Vec3();
    // Without an attacker, or with one at almost the same spot, there is no direction to
    // normalize, so the victim's forward is used.
    return SqrLength(away) > 0.0001f ? Normalized(away) : victim.Forward();
}

} // namespace

HitFeedbackSystem* HitFeedbackSystem::Instance()
{
    return Service<HitFeedbackSystem>::Get();
}

void HitFeedbackSystem::OnCreate()
{
    Service<HitFeedbackSystem>::Set(this);
    SubscribeToAllHits(*this, [this](const HitInfo& info) { OnHit(info); });
    UnitCache::Instance().OnUnregister.Subscribe(*this, [this](const Unit& unit) {
        Settle(activeSquashes, unit);
        Settle(activeRecoils, unit);
    });
}

void HitFeedbackSystem::OnUpdate()
{
    if (Time::PreciseNow(Clock::Unscaled) >= hitStopUntil)
        EndHitStop();
}

void HitFeedbackSystem::OnDestroy()
{
    // The slow motion must be given back here, as no later update would do it.
    EndHitStop();
    for (const TweensByUnit* tweens : {&activeSquashes, &activeRecoils})
        for (const auto& [id, tween] : *tweens)
            tween.Kill(KillMode::Complete);
}

void HitFeedbackSystem::OnHit(const HitInfo& info)
{
    if (!IsPlayer(info.attacker) || !IsEnemy(info.victim))
        return;
    TriggerHitStop();
    TriggerSquash(*info.victim);
    TriggerHitRecoil(info);
}

void HitFeedbackSystem::TriggerHitStop()
{
    // Only the first of several overlapping hits saves the scale; a later one would save the
    // slowed value and make it permanent. It just moves the deadline: a hit 0.02 s after the first
    // ends the stop 0.02 s later.
    if (!savedTimeScale) {
        // No hit stop while time is practically standing still.
        if (Time::Scale() <= 0.001f)
            return;
        savedTimeScale = Time::SlowMotion();
    }
    hitStopUntil = Time::PreciseNow(Clock::Unscaled) + hitStopDuration;
    Time::SetSlowMotion(hitStopTimeScale);
}

void HitFeedbackSystem::EndHitStop()
{
    // Emptying the slot makes repeated calls harmless, which OnUpdate relies on once the deadline
    // has passed.
    if (const auto scale = std::exchange(savedTimeScale, std::nullopt))
        Time::SetSlowMotion(*scale);
}

void HitFeedbackSystem::TriggerSquash(const Unit& victim)
{
    // Must come before the scale is read: in the middle of a squash the base would be a deformed
    // size, and the model would return to that.
    Settle(activeSquashes, victim);
    SceneObject& model = ModelOf(victim);
    const Vec3 base = model.LocalScale();
    // A strength of 0.2 gives factors of 0.8, 1.2 and 0.8: thinner and taller.
    const Vec3 squashed = base * Vec3(1 - squashStrength, 1 + squashStrength, 1 - squashStrength);
    activeSquashes[victim.Object().InstanceId()] =
        Tweens::Sequence(model)
            .Append(Tweens::Scale(model, squashed, squashInDuration).SetEase(Ease::OutQuad))
            .Append(Tweens::Scale(model, base, squashOutDuration).SetEase(Ease::OutElastic))
            .Unscaled();
}

void HitFeedbackSystem::TriggerHitRecoil(const HitInfo& info)
{
    Settle(activeRecoils, *info.victim);
    SceneObject& model = ModelOf(*info.victim);
    const Vec3 direction = RecoilDirection(info);
    // The tween moves the local position, so the world direction is turned into the parent's
    // space.
    const Vec3 offset = (model.Parent() ? model.Parent()->InverseTransformDirection(direction) : direction);
    // The height is left alone: the victim may be in the middle of a jump.
    const auto place = [&model, base = model.LocalPosition(), offset](float distance) {
        model.SetLocalPosition(Flat(base + offset * distance) + Axis::Up * model.LocalPosition().y);
    };
    activeRecoils[info.victim->Object().InstanceId()] =
        Tweens::Sequence(model)
            .Append(Tweens::Float(model, 0, recoilDistance, recoilOutDuration, place).SetEase(Ease::OutCubic))
            .Append(Tweens::Float(model, recoilDistance, 0, recoilReturnDuration, place).SetEase(Ease::OutCubic))
            .Unscaled();
}

void HitFeedbackSystem::Settle(TweensByUnit& tweens, const Unit& unit)
{
    // The entry is taken out of the map first; without one the node is empty and nothing happens.
    if (const auto entry = tweens.extract(unit.Object().InstanceId()))
        entry.mapped().Kill(KillMode::Complete);
}

} // namespace Vardello::Systems
