#pragma once

#include "foundation/ui/BaseView.h"
#include "foundation/ui/Style.h"
#include "ui/screens/quests/QuestTexts.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Vardello::UI::Quests {

/// A quest in the log's list; a tap selects it.
class QuestItemView final : public GridItemView<QuestRef> {
public:
    Ref<Text> title;
    Ref<Image> questIcon;
    /// Optional.
    Ref<Button> selectButton;
    Ref<SceneObject> completedOverlay;
    Ref<SceneObject> failedOverlay;
    /// "selected" or "not_selected".
    Ref<Style> bgStyle;

private:
    void OnCreate() override;
    void OnBind(const QuestRef& record) override;
    void OnUnbind() override { quest = nullptr; }

    void Select();
    void UpdateVisual();

    QuestRef quest;
};

/// A step of the selected quest, with its running timer. A locked one is made unreadable.
class QuestStepItemView final : public GridItemView<QuestStepRef> {
public:
    Ref<SceneObject> completeCheckMark;
    Ref<SceneObject> failedCheckMark;
    Ref<Text> title;

private:
    /// What can change without the window binding the view again.
    struct Status {
        int remainingSeconds;
        bool completed;
        bool failed;
        bool timerStarted;

        bool operator==(const Status&) const = default;
    };

    void OnBind(const QuestStepRef& record) override;
    void OnUnbind() override { step = nullptr; }
    void OnUpdate() override { UpdateTitle(); }

    void UpdateTitle();

    QuestStepRef step;
    std::optional<Status> shown;
};

} // namespace Vardello::UI::Quests
