#pragma once

#include "foundation/ui/ScreenLabelBoard.h"
#include "world/systems/PointerRule.h"

namespace Engine {
class Camera;
class Text;
} // namespace Engine
namespace Vardello::Quests {
class RuntimeQuestStep;
}

namespace Vardello::Systems {

/// The arrow that floats beside the player, with the distance written on it.
class QuestStepPointer : public Component {
public:
    Ref<Text> distanceText;
    /// Null while it leads to a quest giver.
    Ref<Quests::RuntimeQuestStep> step;

    /// With a camera, the text's parent is turned to face it.
    void UpdateView(float distance, const Camera* camera);

private:
    /// Keeps the distance off the HUD and off other labels over the world.
    void OnEnable() override;

    LabelNudge distanceNudge;
};

/// Points an arrow at the target of the first running quest step that has one; between quests, at the nearest NPC
/// who offers one, so that there is always a way on.
class QuestActiveStepPointerSystem : public Component {
public:
    /// Has a QuestStepPointer on its root.
    Template pointerTemplate;
    PointerRule rule;
    float distanceFromPlayer = 1.2f;
    float yOffsetModificator = 0.5f;

    /// The step that the arrow follows, or null.
    static Quests::RuntimeQuestStep* FindPriorityStep();
    /// Where the arrow leads: the priority step's target, else the nearest quest giver; null when neither is.
    static SceneObject* FindTarget();
    /// Null until it is first shown.
    QuestStepPointer* Pointer() const { return pointer; }
    void HidePointer();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<QuestStepPointer> pointer;
};

} // namespace Vardello::Systems
