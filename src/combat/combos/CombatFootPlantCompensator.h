#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <vector>

namespace Engine {
class Animator;
}

namespace Vardello {

enum class CombatFootPlantMode { Auto, LeftFoot, RightFoot, BothFeet };

/// Hides foot sliding during a strike: it shifts the model, within limits, so that a planted foot stays where it is,
/// and eases the shift out afterwards.
class CombatFootPlantCompensator : public Component {
public:
    /// Fills the animator and the correction root where they are unset.
    void Configure(Animator* animatorOverride, SceneObject* correctionRootOverride);
    /// Holds the feet of that mode, or the best one there is. A model without feet never plants.
    void BeginPlant(CombatFootPlantMode mode);
    void EndPlant();

    /// Each is looked for when unset; the feet by name.
    Ref<Animator> animator;
    Ref<SceneObject> correctionRoot;
    Ref<SceneObject> leftFoot;
    Ref<SceneObject> rightFoot;

    bool enabledCompensation = true;
    float maxWorldCorrection = 0.35f;
    /// 0 or less is unlimited.
    float maxCorrectionSpeed = 8;
    float plantSharpness = 40;
    float releaseSharpness = 12;
    /// How much lower a foot must be to count as the standing one.
    float footSwitchHeightBias = 0.04f;

private:
    struct PlantedFoot {
        Ref<SceneObject> foot;
        Vec3 worldPosition;
    };

    void OnLateUpdate() override;

    /// True when there is a correction root and a foot.
    bool ResolveReferences();
    SceneObject& ChooseFoot() const;
    void ApplyCorrection();
    void Release();
    Vec3 Offset() const;
    void SetOffset(Vec3 offset);

    std::vector<PlantedFoot> planted;
    std::optional<Vec3> neutralLocalPosition;
    bool releasing = false;
};

} // namespace Vardello
