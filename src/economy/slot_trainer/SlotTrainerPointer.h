#pragma once

#include "foundation/Prelude.h"
#include "foundation/ui/ScreenLabelBoard.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Vardello::SlotTrainer {

class SlotTrainerStation;

/// The on-screen arrow that leads the player to a station. The pointer system places it; every part is optional.
class SlotTrainerPointer final : public Component {
public:
    /// The rectangle in which the pointer is placed.
    Ref<RectTransform> viewsRoot;
    /// The part that turns.
    Ref<RectTransform> containerRect;
    Ref<Text> distanceText;
    /// A second arrow inside the container, which turns against it and so stays upright.
    Ref<SceneObject> upgradePointerTransform;
    float upgradePointerBaseAngle = 0;
    Ref<SlotTrainerStation> station;

    /// The angle is in degrees, clockwise on the screen.
    void UpdateView(float distance, float angle);

private:
    /// Its icons hold their room on the screen's board of labels, and the distance keeps off the HUD and the rest.
    void OnEnable() override;

    LabelNudge distanceNudge;
};

} // namespace Vardello::SlotTrainer
