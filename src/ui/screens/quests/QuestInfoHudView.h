#pragma once

#include "foundation/ui/BaseView.h"
#include "ui/screens/quests/QuestTexts.h"

namespace Engine {
class Text;
}

namespace Vardello::UI::Quests {

/// A quest on the HUD: its name and its active step, kept up to date. Its grid is filled with QuestRef.
class QuestInfoHudView final : public BaseView, public IGridItemView {
public:
    Ref<Text> questTitle;
    Ref<Text> stepDescription;

    /// Anything but a QuestRef is ignored.
    void Bind(const std::any& data) override;
    void Unbind(const std::any& data) override;
    /// Null shows nothing new, and only lets go of the previous quest.
    void BindQuest(RuntimeQuest* value);

private:
    void OnUpdate() override;

    void UpdateView();

    QuestRef quest;
    int shownSeconds = 0;
};

} // namespace Vardello::UI::Quests
