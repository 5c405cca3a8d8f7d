/*
 * Implements two kinds of point: one toggles objects and waits for their tweens, the other starts
 * effects and ends at once.
 */
#include "world/map/InterestPointKinds.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace Vardello::Map::InterestPoints {

Task<> ToggleObjectsInterestPoint::Interact()
{
    co_await ToggleObjects();
}

Task<> ToggleObjectsInterestPoint::ToggleObjects()
{
    if (animated && !objects.empty()) {
        const Tween all = Tweens::Sequence(*this);
        for (const ObjectsEntry& entry : objects) {
            if (!entry.object)
                continue;
            // An object to be shown starts at scale 0, so that it does not flash at full size
            // before growing.
            if (entry.toggleState) {
                entry.object->SetActive(true);
                entry.object->SetLocalScale(0);
            }
            // All tweens start at time 0, so three objects at 0.5 seconds still take 0.5 in total.
            all.Insert(0, Tweens::Scale(*entry.object, entry.toggleState ? 1 : 0, animationDuration).SetEase(easeType));
        }
        co_await all.Finished();
    }
    // Switches the shrunken objects off only now, and does the whole job when nothing is animated.
    InteractInstant();
}

void ToggleObjectsInterestPoint::InteractInstant()
{
    for (const ObjectsEntry& entry : objects)
        if (entry.object)
            entry.object->SetActive(entry.toggleState);
}

Task<> PlayEffectsInterestPoint::Interact()
{
    for (ParticleSystem* effect : effects)
        if (effect)
            effect->Play();
    co_return;
}

} // namespace Vardello::Map::InterestPoints
