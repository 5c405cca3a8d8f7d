#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Content::Scripts::Systems {

/// Gives a sign from the pool to the first holder, in order, that wants one and has none, and stops there: one sign a
/// frame, the holders after it are looked at next frame. A holder that has a sign and no longer wants it gives it back.
/// signOf(holder) is the holder's slot for its sign.
template <class THolder, class WantsSign, class SignOf>
void PlaceQuestSigns(const std::vector<THolder*>& holders, const Engine::Template& signTemplate, float yPositionOffset,
                     int poolSize, WantsSign wantsSign, SignOf signOf)
{
    for (THolder* holder : holders) {
        Engine::Ref<Engine::SceneObject>& sign = signOf(*holder);
        const bool wants = wantsSign(*holder);
        if (!sign && wants) {
            sign = &Engine::ObjectPool::Pick(signTemplate, holder->Position() + Engine::Vec3(0, yPositionOffset, 0),
                                             Engine::Quat(1, 0, 0, 0), poolSize, Engine::ObjectPool::Forever,
                                             &holder->Object());
            return;
        }
        if (sign && !wants) {
            Engine::ObjectPool::Release(*sign, signTemplate);
            sign = nullptr;
        }
    }
}

} // namespace Content::Scripts::Systems
