#pragma once

#include "combat/hits/StrikeEffect.h"

namespace Engine {
class GroundTelegraph;
}

namespace Vardello::Combat::Hits::EffectVisuals {

/// Paints on the ground where a Cast strike will land, and fills that region over the cast. Each kind shows only the
/// hit shapes that it knows.
class TelegraphStrikeEffect : public StrikeEffect {
public:
    void Configure(const StrikeEffectData& effectData) final;
    void ProcessCast(float deltaTime, float progress) final;
    void OnFinish() final;

    /// Has a GroundTelegraph on its root.
    Template visualizerTemplate;

protected:
    /// Takes a region and sizes it, if the hit shape is one that this kind shows.
    virtual void PlaceRegion() = 0;
    /// A region that follows the attacker's feet, or one that stays where it is put.
    GroundTelegraph* TakeRegionAtFeet(Vec3 localOffset);
    GroundTelegraph* TakeRegion(Vec3 position, Quat rotation, SceneObject* parent = nullptr);

private:
    Ref<GroundTelegraph> visualizer;
    float visualizeTimer = 0;
};

/// The lane of a rectangle or of a circle and rectangle, and the whole way of a travelling area.
class EffectAoeRectangle final : public CopyableStrikeEffect<EffectAoeRectangle, TelegraphStrikeEffect> {
    void PlaceRegion() override;
};

/// The cone of a segment.
class EffectAoeSegment final : public CopyableStrikeEffect<EffectAoeSegment, TelegraphStrikeEffect> {
    void PlaceRegion() override;
};

/// The circle of a sphere or of a circle and rectangle, and where a round travelling area starts.
class EffectAoeSphere final : public CopyableStrikeEffect<EffectAoeSphere, TelegraphStrikeEffect> {
    void PlaceRegion() override;
};

} // namespace Vardello::Combat::Hits::EffectVisuals
