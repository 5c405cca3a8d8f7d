#pragma once

#include "foundation/ui/BaseView.h"
#include "world/quests/dialogue/DialogueLine.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Vardello::UI::Quests {

using namespace Vardello::Quests;

/// One speaker of a conversation: a portrait, a name, and the line as it is typed out.
class DialogueView final : public BaseView {
public:
    Ref<CanvasGroup> fadeGroup;
    Ref<Image> icon;
    Ref<Text> npcName;
    Ref<Text> description;

    /// Shows who speaks the line, with no text yet.
    void SetData(const QuestStepDialogueLine& line);
    /// Replaces a running fade; without a duration it takes effect at once.
    void Fade(float alpha, float duration);

    void StartTypewriter(std::string_view text, const TypewriterSettings& settings);
    /// Both reveal the whole text; after a stop it cannot be restarted.
    void StopTypewriter();
    void SkipTypewriter();
    /// Types the text again from its first character.
    void RestartTypewriter();
    bool IsTypewriterPlaying() const { return typewriterEffect && typewriterEffect->IsPlaying(); }

private:
    void OnUpdate() override;

    std::optional<TypewriterEffect> typewriterEffect;
    TypewriterSettings currentTypewriterSettings;
};

} // namespace Vardello::UI::Quests
