/*
 * Presents one spoken line: SetData fills in the speaker and empties the text, StartTypewriter
 * begins typing, and OnUpdate advances it. The effect exists from a start until a stop, and
 * skipping, restarting and ticking do nothing without it.
 */
#include "ui/screens/quests/DialogueView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/text/IconUtils.h"
#include "foundation/text/LocalizationUtils.h"

namespace Vardello::UI::Quests {

void DialogueView::SetData(const QuestStepDialogueLine& line)
{
    // Must come before the text is emptied, because stopping reveals the whole previous line in
    // the same label.
    StopTypewriter();
    RawImageExtensions::ApplyIconByKey(*icon, line.iconKey);
    npcName->SetText(LocalizationUtils::Localize("NPC_NAME_" + line.speakerKey));
    description->SetText("");
}

void DialogueView::Fade(float alpha, float duration)
{
    Tweens::Kill(*fadeGroup);
    if (duration > 0)
        Tweens::Fade(*fadeGroup, alpha, duration).Unscaled();
    else
        fadeGroup->SetAlpha(alpha);
}

void DialogueView::StartTypewriter(std::string_view text, const TypewriterSettings& settings)
{
    currentTypewriterSettings = settings;
    typewriterEffect.emplace(*description, settings).StartTyping(text);
}

void DialogueView::StopTypewriter()
{
    SkipTypewriter();
    typewriterEffect.reset();
}

void DialogueView::SkipTypewriter()
{
    if (typewriterEffect)
        typewriterEffect->Skip();
}

void DialogueView::RestartTypewriter()
{
    // The text is copied first, since the restart replaces the effect and types into the very
    // label it came from.
    if (const std::string text = description->GetText(); typewriterEffect && !text.empty())
        StartTypewriter(text, currentTypewriterSettings);
}

void DialogueView::OnUpdate()
{
    if (IsTypewriterPlaying())
        typewriterEffect->Tick(currentTypewriterSettings.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

} // namespace Vardello::UI::Quests
