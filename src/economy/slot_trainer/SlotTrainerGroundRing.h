#pragma once

#include "foundation/Prelude.h"

namespace Engine {
struct Material;
}

namespace Vardello::SlotTrainer {

/// The dashed ring that turns on the floor around a station, and swells while the player stands in it.
class SlotTrainerGroundRing final : public Component {
public:
    float baseRadius = 2.7f;
    int dashCount = 16;
    /// The share of each dash's angular step that is drawn.
    float dashFillFraction = 0.55f;
    float lineWidth = 0.07f;
    Color color = Colors::White.WithAlpha(0.85f);
    /// The line renderer's own when unset.
    std::shared_ptr<const Material> sharedMaterial;

    Vec3 centerOffset;
    float heightOffset = 0.02f;
    bool snapToGround = true;
    float snapMaxDistance = 6;

    /// Degrees a second.
    float rotationSpeed = 25;
    float expandedScale = 1.25f;
    float scaleLerpSpeed = 6;

    void SetExpanded(bool value) { expanded = value; }
    bool IsExpanded() const { return expanded; }
    /// Places the ring and makes its dashes anew.
    void BuildDashes();

private:
    void OnStart() override;
    void OnUpdate() override;

    void Place();

    std::vector<Ref<SceneObject>> dashes;
    bool expanded = false;
    /// From 0, normal, to 1, expanded.
    float currentScaleT = 0;
};

} // namespace Vardello::SlotTrainer
