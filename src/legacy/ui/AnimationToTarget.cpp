/*
 * Splits an amount over a few pooled icons and flies them one after another to a target, which
 * bounces at each arrival. AnimateToTarget works out the shares, and Launch gives each icon a
 * delayed tween whose completion punches the target, releases the icon and reports the share.
 * Foresee takes an icon through the same PickIcon step, so it is prepared under the parent that a
 * launch uses.
 */
#include "legacy/ui/AnimationToTarget.h"

#include "engine/scene/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/services/LegacyService.h"
#include "legacy/ui/TargetEffectView.h"

#include <algorithm>

namespace {

/// The target's answer to one arrival: a short bounce from its normal size.
void PunchTarget(Engine::RectTransform& target)
{
    // Icons of one burst land 0.15 seconds apart by default, sooner than a 0.25 second punch ends.
    // Stopping the old punch and restoring the scale keeps the bounces from adding up.
    Engine::Tweens::Kill(target.Object());
    Engine::Tweens::Kill(target);
    target.Object().SetLocalScale(1);
    Engine::Tweens::PunchScale(target.Object(), Engine::Vec3(0.2f), 0.25f, 10, 1).SetEase(Engine::Ease::Linear);
}

} // namespace

void AnimationToTarget::OnCreate()
{
    Content::Scripts::Utils::Service<AnimationToTarget>::Set(this);
}

void AnimationToTarget::AnimateToTarget(const Engine::RectTransform& start, Engine::RectTransform& target,
                                        const std::string& iconKey, float amount, ArrivalAction onFinish)
{
    // The fraction is dropped: with maxItems 5, an amount of 3.7 flies 3 icons, 0.5 flies 1 and 12
    // flies 5. The inner max keeps the clamp's bounds in order when maxItems is below 1.
    const int count = std::clamp(static_cast<int>(amount), 1, std::max(1, maxItems));
    const float share = amount / static_cast<float>(count);
    const float product = share * static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const bool isLast = i + 1 == count;
        // The last icon gives back what rounding added, so that the shares stay within the amount.
        const float carried = isLast && product >= amount ? share + amount - product : share;
        Launch(i, start, target, iconKey, carried, isLast, onFinish);
    }
}

Engine::SceneObject& AnimationToTarget::PickIcon(Engine::RectTransform& target, const std::string& iconKey)
{
    Engine::SceneObject& icon = Engine::ObjectPool::Pick(targetEffectTemplate, {}, Engine::Quat(1, 0, 0, 0), 5);
    // Sharing the target's parent lets Launch use the target's anchored position directly as the
    // end of the flight.
    icon.SetParent(target.Object().Parent(), Engine::Keep::WorldPose);
    if (auto* view = icon.Find<TargetEffectView>())
        view->SetData(iconKey);
    return icon;
}

void AnimationToTarget::Foresee(Engine::RectTransform& target, const std::string& iconKey)
{
    // An icon placed as a launch places it knows the size that it is drawn at; it goes back before any frame shows it.
    Engine::SceneObject& icon = PickIcon(target, iconKey);
    if (const auto* view = icon.Find<TargetEffectView>())
        view->image->PaintAhead(view->image->GetSprite());
    Engine::ObjectPool::Release(icon);
}

void AnimationToTarget::Launch(int index, const Engine::RectTransform& start, Engine::RectTransform& target,
                               const std::string& iconKey, float share, bool isLast, const ArrivalAction& onFinish)
{
    Engine::SceneObject& icon = PickIcon(target, iconKey);
    Engine::RectTransform& rect = icon.GetOrAdd<Engine::RectTransform>();
    rect.SetAnchoredPosition(start.AnchoredPosition());
    const float distance = glm::distance(start.AnchoredPosition(), target.AnchoredPosition());
    // The target or the icon may be gone when the tween completes, so both are held as references
    // that are checked first.
    Engine::Ref<Engine::RectTransform> goal = target;
    Engine::Ref<Engine::SceneObject> flying = icon;
    // Flight time follows distance: 10 units at speed 5 take 2 seconds. With the default delay,
    // the icon of index 2 sets off after 0.3 seconds.
    Engine::Tweens::AnchoredPosition(rect, target.AnchoredPosition(), distance / speed)
        .SetDelay(delay * static_cast<float>(index))
        .SetEase(Engine::Ease::InCubic)
        .OnComplete([goal, flying, share, isLast, onFinish] {
            if (goal)
                PunchTarget(*goal);
            if (flying)
                Engine::ObjectPool::Release(*flying);
            // The share is reported even when the target has gone, so the receiver's total does
            // not depend on it.
            if (onFinish)
                onFinish(share, isLast);
        });
}
