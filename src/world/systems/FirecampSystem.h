#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class LineRenderer;
class PointLight;
} // namespace Engine
namespace Vardello {
class PlayerController;
}

namespace Vardello::Systems {

/// One campfire. It heals the player who stands in its ring and, so that it is no help in a fight, every enemy too.
class FirecampSystem : public Component {
public:
    float radius = 3.05f;
    /// Both are shares of the maximum hit points, per second.
    float regen = 0.12f;
    float enemyRegenInZone = 0.5f;
    Color ringColor{1, 0.55f, 0.15f};
    float ringWidth = 0.14f;
    float ringLocalY = 0.05f;
    int ringSegments = 64;
    /// The flames; optional.
    Template fireEffect;
    /// Of the flames and the light.
    float fireHeight = 0.8f;
    Color lightColor{1, 0.6f, 0.28f};
    float lightBaseIntensity = 2.2f;
    float lightRange = 7;
    float lightInRangeBoost = 0.8f;
    Color floatTextColor{0.35f, 1, 0.55f};
    float floatTextInterval = 0.6f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void HealAround(PlayerController& player);
    void Flicker(bool playerInRange);
    void ShowHealText(const PlayerController* player);

    Ref<LineRenderer> ring;
    Ref<PointLight> fireLight;
    /// Healed hit points that no text has shown yet.
    double healAccumulator = 0;
    float floatTextTimer = 0;
};

} // namespace Vardello::Systems
