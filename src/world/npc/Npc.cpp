/*
 * Runs an NPC's side of the quest dialogue: it derives what the NPC has to say from its definition
 * and its queue of lines, and speaks it through the dialogue window. SignState is worked out
 * afresh on each call and decides the icon, the outline and whether the NPC can talk. Talk picks
 * the dialogue, Speak plays it and then runs the completion that starts a quest or credits a step.
 * The outline is refreshed when the player enters or leaves, on disabling and after a dialogue.
 */
#include "world/npc/Npc.h"

#include "world/interaction/InteractableOutline.h"
#include "world/quests/dialogue/IDialogueWindow.h"
#include "world/root/GameManager.h"
#include "world/systems/NearestToPlayer.h"

#include <algorithm>

namespace Vardello {

namespace {

void StartQuestByKey(std::string_view key)
{
    if (Quests::QuestStorage* storage = GameManager::FindQuests())
        storage->StartQuest(key);
}

} // namespace

void Npc::OnCreate()
{
    PlayerTrigger::OnCreate();
    NpcCache::Instance().Register(npcKey, this);
}

void Npc::OnDestroy()
{
    NpcCache::Instance().Unregister(npcKey, this);
}

void Npc::OnDisable()
{
    // A trigger that is switched off reports no exit.
    isPlayerInRange = false;
    UpdateOutline();
}

void Npc::OnPlayerEnter(PlayerController&)
{
    isPlayerInRange = true;
    UpdateOutline();
    if (autoTalk)
        Talk();
}

void Npc::OnPlayerExit(PlayerController&)
{
    isPlayerInRange = false;
    UpdateOutline();
}

// The definition is looked up on first use and kept until npcKey changes. The methods here that
// read the member directly call this first, because it may still be null or belong to a former
// key.
const NpcDefinition* Npc::Definition() const
{
    if (npcData && (!definition || definition->key != npcKey))
        definition = npcData->GetByKey(npcKey);
    return definition.get();
}

// An offer comes before queued lines, in the same order in which Talk chooses, so the sign matches
// what the player will hear. With both present the result is Exclamation, and the queued lines
// wait until the offer is gone.
QuestSignState Npc::SignState() const
{
    if (!Definition())
        return QuestSignState::None;
    if (definition->IsAvailableToStartQuest())
        return QuestSignState::Exclamation;
    if (!dialogueSequence.empty())
        return QuestSignState::ReadyToComplete;
    return HasActiveQuest() ? QuestSignState::InProgress : QuestSignState::None;
}

std::string Npc::OfferedQuestKey() const
{
    // One that is switched off, as a character who has left the story is, offers nothing.
    const NpcDefinition* own = Object().IsActiveInHierarchy() ? Definition() : nullptr;
    return own ? own->GetNextAvailableQuestKey() : std::string();
}

Npc* Npc::GiverOf(const Quests::RuntimeQuest& quest)
{
    // The file's order, not the nearest: the choice holds however the player walks and after a restart.
    for (const std::string& key : quest.Definition().giverKeys)
        if (Npc* giver = NpcCache::Instance().Get(key); giver && giver->OfferedQuestKey() == quest.Key())
            return giver;
    return nullptr;
}

// A quest that nobody can offer now is passed over, not waited for: if the first has no giver
// ready and the second has, the second one's giver is returned.
Npc* Npc::NextQuestGiver()
{
    if (const Quests::QuestStorage* storage = GameManager::FindQuests())
        for (const auto& quest : storage->Quests())
            if (Npc* giver = quest->IsStarted() ? nullptr : GiverOf(*quest))
                return giver;
    return nullptr;
}

bool Npc::CanTalk() const
{
    const QuestSignState state = SignState();
    return state == QuestSignState::Exclamation || state == QuestSignState::ReadyToComplete;
}

bool Npc::HasActiveQuest() const
{
    return Definition() && definition->FirstRunningQuest();
}

void Npc::Talk()
{
    if (!Definition())
        return;
    // The lambdas own what they need, a copy of the key or a share of the definition, because they
    // may run long after this method has returned and the NPC is gone. Queued lines are spoken
    // from a copy and stay queued here; RemoveDialogue takes them out.
    if (const std::string questKey = definition->GetNextAvailableQuestKey(); !questKey.empty())
        Speak(definition->GetStartDialoguesForQuest(questKey), questKey, [questKey] { StartQuestByKey(questKey); });
    else if (!dialogueSequence.empty())
        Speak(dialogueSequence, {}, [speaker = definition] { speaker->CompleteActiveDialogueStep(); });
}

void Npc::Speak(Dialogue entries, std::string_view questKey, std::function<void()> onComplete)
{
    // A cue may destroy the speaker before the dialogue ends.
    auto finish = [self = Ref<Npc>(this), onComplete = std::move(onComplete)] {
        // The outline comes second, since completing may change SignState and with it whether the
        // NPC can still talk.
        onComplete();
        if (self)
            self->UpdateOutline();
    };
    auto* window = Service<Quests::IDialogueWindow>::Get();
    // Without a window or without lines the completion runs at once, so a quest that has no start
    // dialogue still starts.
    if (window && !entries.empty())
        window->StartDialogue(std::move(entries), BuildDialogueContext(questKey), std::move(finish));
    else
        finish();
}

void Npc::StartQuest()
{
    if (Definition())
        StartQuestByKey(definition->GetNextAvailableQuestKey());
}

void Npc::AddDialogue(const Dialogue& entries)
{
    dialogueSequence.insert(dialogueSequence.end(), entries.begin(), entries.end());
}

void Npc::RemoveDialogue(const Dialogue& entries)
{
    // Each entry takes out at most one equal line, the earliest: removing A from A, B, A leaves B,
    // A. Lines queued twice, by two steps for instance, thus need two removals.
    for (const Quests::DialogueEntry& entry : entries)
        if (const auto queued = std::ranges::find(dialogueSequence, entry); queued != dialogueSequence.end())
            dialogueSequence.erase(queued);
}

std::shared_ptr<const Quests::DialogueCueContext> Npc::BuildDialogueContext(std::string_view questKey)
{
    const Quests::QuestStorage* storage = GameManager::FindQuests();
    Quests::RuntimeQuest* quest = nullptr;
    if (!questKey.empty())
        quest = storage ? storage->Get(questKey) : nullptr;
    else if (Definition())
        quest = definition->FirstRunningQuest();
    // Without a quest the context still carries the player, the effect position and this NPC, with
    // step index 0.
    return std::make_shared<Quests::DialogueCueContext>(quest, quest ? quest->StepIndex() : 0, FindPlayerObject(),
                                                        dialogueVfxPosition, this);
}

std::string Npc::IconKey() const
{
    switch (SignState()) {
    case QuestSignState::Exclamation:
        return mapIconExclamation;
    case QuestSignState::InProgress:
        return mapIconInProgress;
    case QuestSignState::ReadyToComplete:
        return mapIconReadyToComplete;
    case QuestSignState::None:
        break;
    }
    return mapIconKey;
}

Minimap::MapPriority Npc::Priority() const
{
    return SignState() == QuestSignState::None ? Minimap::MapPriority::Npc : Minimap::MapPriority::QuestNpc;
}

bool Npc::IgnoreFogOfWar() const
{
    return CanTalk();
}

void Npc::UpdateOutline()
{
    if (interactableOutline)
        interactableOutline->SetOutlined(ShowTalkView());
}

} // namespace Vardello
