#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "legacy/ui/ServiceWindow.h"

#include <functional>

namespace Content::Scripts::UI::New::Quests {

/// An NPC's word about a quest: the start of one not yet started, or its active step. The player cannot move while
/// it is open, and closing it runs what the NPC asked for.
class QuestsDialogWindow : public Helpers::ServiceWindow<QuestsDialogWindow> {
public:
    Engine::Ref<Engine::Text> npcName;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> npcIcon;
    /// Closes the dialog.
    Engine::Ref<Engine::Button> continueBtn;

    void OnAwake() override;
    /// Fills the dialog for the quest and the NPC and replaces the close action; the caller opens it.
    void SetData(const std::string& questKey, const std::string& npcKey, std::function<void()> closeAction);
    /// Has the NPC's portrait painted ahead, for a dialog that may open soon; its first frame then paints nothing.
    void ForeseeSpeaker(std::string_view npcKey) const;
    /// Takes the control away from the player.
    void OnOpen() override;
    /// Gives the control back, then runs the close action, if any.
    void OnClose() override;

private:
    std::function<void()> onClose;
};

} // namespace Content::Scripts::UI::New::Quests
