/*
 * Fills a dialog with an NPC's words on a quest and holds the player still while it is open.
 * SetData picks the text and stores the close action, OnOpen takes control away, and OnClose
 * returns it before running that action.
 */
#include "legacy/ui/quests/QuestsDialogWindow.h"

#include "engine/character/Character.h"
#include "engine/ui/Icons.h"
#include "foundation/text/IconUtils.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/units/IPlayer.h"

namespace Content::Scripts::UI::New::Quests {

using Utils::LocalizationUtils::Localize;

namespace {

void SetPlayerControllable(bool value)
{
    if (auto* player = Utils::Service<Units::IPlayer>::Get())
        player->Character().SetControllable(value);
}

} // namespace

void QuestsDialogWindow::OnAwake()
{
    // Subscribed here rather than in SetData, so refilling the dialog adds no second handler.
    continueBtn->OnClick.Subscribe(*this, &QuestsDialogWindow::Close);
}

void QuestsDialogWindow::SetData(const std::string& questKey, const std::string& npcKey,
                                 std::function<void()> closeAction)
{
    const DataModels::QuestModel& quest = Utils::Service<DataModels::QuestsModel>::Require().Get(questKey);
    Vardello::Utils::RawImageExtensions::ApplyIconByKey(*npcIcon, npcKey);
    // A started quest without an active step also falls back to the start text.
    const auto step = quest.Started() ? quest.ActiveStep() : nullptr;
    text->SetText(step ? Localize("QUEST_DIALOG_STEP_" + step->QuestStepKey())
                       : Localize("QUEST_DIALOG_START_" + questKey));
    npcName->SetText(Localize("NPC_NAME_" + npcKey));
    onClose = std::move(closeAction);
}

void QuestsDialogWindow::ForeseeSpeaker(std::string_view npcKey) const
{
    npcIcon->PaintAhead(Engine::Icons::Find(npcKey));
}

void QuestsDialogWindow::OnOpen()
{
    SetPlayerControllable(false);
}

void QuestsDialogWindow::OnClose()
{
    // Control comes back first, so an action that takes it away again has the last word.
    SetPlayerControllable(true);
    if (onClose)
        onClose();
}

} // namespace Content::Scripts::UI::New::Quests
