#pragma once

#include "foundation/Prelude.h"

namespace Vardello {

/// What the world's quest, visibility and vision systems note on a unit.
class UnitMarks {
public:
    /// The marker shown over a quest's target, or null.
    SceneObject* QuestMarker() const { return marks.questMarker; }
    void SetQuestMarker(SceneObject* marker) { marks.questMarker = marker; }
    /// How many running quest steps name this unit as a target; never below 0.
    int QuestTargetCounter() const { return marks.questTargetCounter; }
    void IncrementQuestTargetCounter() { ++marks.questTargetCounter; }
    void DecrementQuestTargetCounter() { marks.questTargetCounter -= marks.questTargetCounter > 0; }

    /// Keeps the model hidden wherever the camera looks.
    bool ForceHidden() const { return marks.forceHidden; }
    void SetForceHidden(bool value) { marks.forceHidden = value; }
    /// Whether its model is shown.
    bool IsVisible() const { return marks.isVisible; }
    void SetVisible(bool value) { marks.isVisible = value; }
    /// Whether nothing stands between it and its aggro target.
    bool IsTargetVisible() const { return marks.isTargetVisible; }
    void SetTargetVisible(bool value) { marks.isTargetVisible = value; }

protected:
    ~UnitMarks() = default;

    void ClearMarks() { marks = {}; }

private:
    struct Marks {
        Ref<SceneObject> questMarker;
        int questTargetCounter = 0;
        bool forceHidden = false;
        bool isVisible = false;
        bool isTargetVisible = false;
    };

    Marks marks;
};

} // namespace Vardello
