#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Content::Scripts::Signs {

/// Bobs its object up and down while enabled, from where it stood when enabled, and puts it back there when
/// disabled, so that an object taken again from a pool starts from its placed height.
class Bounce : public Engine::Component {
public:
    static constexpr float BOUNCE_HEIGHT = 0.5f;
    /// Seconds of one way up or down.
    static constexpr float BOUNCE_SPEED = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Vec3 startPos{};
    Engine::Tween bounceTween;
};

/// The bouncing sign above an NPC that has something to say.
class QuestSign final : public Bounce {};
/// The bouncing marker above a unit that a quest step asks for.
class QuestUnitMarker final : public Bounce {};

} // namespace Content::Scripts::Signs
