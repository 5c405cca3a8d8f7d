#pragma once

#include "combat/hits/StrikeEffect.h"

namespace Engine {
struct Material;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Vardello::Combat::Hits::EffectVisuals {

/// Leaves fading copies of the attacker's pose behind during the strike.
class AfterimageStrikeEffect final : public CopyableStrikeEffect<AfterimageStrikeEffect> {
public:
    void Configure(const StrikeEffectData& effectData) override;
    void ProcessStrike(float deltaTime, float progress) override;

    /// Nothing shows without one.
    std::shared_ptr<const Material> material;
    Color color{0.2f, 1, 1, 0.6f};
    float lifeTime = 0.45f;
    float spawnInterval = 0.1f;
    int maxGhosts = 48;

private:
    void SpawnGhost(const SkinnedMeshRenderer& body);

    std::vector<Ref<SkinnedMeshRenderer>> skinned;
    std::vector<Ref<SceneObject>> ghosts;
    float timer = 0;
};

} // namespace Vardello::Combat::Hits::EffectVisuals
