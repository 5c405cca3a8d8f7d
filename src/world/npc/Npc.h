#pragma once

#include "foundation/services/BaseCache.h"
#include "foundation/util/IMapElement.h"
#include "world/npc/NpcData.h"
#include "world/systems/PlayerTrigger.h"

namespace Engine {
class Animator;
}

namespace Vardello {

namespace Interaction {
class InteractableOutline;
}
namespace Quests {
class RuntimeQuest;
}

/// What an NPC has to say, as the sign over it and its minimap icon show.
enum class QuestSignState { None, Exclamation, InProgress, ReadyToComplete };

/// A character who hands out quests and speaks the lines that dialogue steps queue on it.
class Npc : public Systems::PlayerTrigger, public Minimap::IMapElement {
public:
    using Dialogue = std::vector<Quests::DialogueEntry>;

    std::string npcKey;
    std::shared_ptr<const NpcData> npcData;
    Ref<Animator> animator;
    Ref<SceneObject> dialogueVfxPosition;
    /// Where the talk prompt is drawn.
    Ref<SceneObject> talkViewPoint;
    /// Talks as soon as the player comes into range.
    bool autoTalk = false;
    Ref<Interaction::InteractableOutline> interactableOutline;
    std::string mapIconKey = "map_item_quester";
    std::string mapIconExclamation = "map_item_quest_sign";
    std::string mapIconReadyToComplete = "map_item_quest_sign";
    std::string mapIconInProgress = "map_item_quest_sign";
    float mapIconScale = 1;

    /// The sign over it and the state that the sign stands for; both are kept by NpcQuestSignHandlerSystem.
    Ref<SceneObject> questSign;
    QuestSignState currentQuestSignState = QuestSignState::None;

    /// Null for a key that the table lacks: such an NPC never talks.
    const NpcDefinition* Definition() const;
    QuestSignState SignState() const;
    bool CanTalk() const;
    bool IsPlayerInRange() const { return isPlayerInRange; }
    bool ShowTalkView() const { return isPlayerInRange && CanTalk(); }
    bool HasActiveQuest() const;

    /// Offers the next quest, which starts when the dialogue ends; else speaks the queued lines and credits their step.
    void Talk();
    /// Starts the next quest without its dialogue.
    void StartQuest();
    void AddDialogue(const Dialogue& entries);
    void RemoveDialogue(const Dialogue& entries);
    /// The quest that it would offer now, or empty.
    std::string OfferedQuestKey() const;
    /// The one to see for that quest: the first of its givers who offers it now, wherever the player stands; null
    /// when none does.
    static Npc* GiverOf(const Quests::RuntimeQuest& quest);
    /// Between quests, whom the player sees next: the giver of the first quest, in the book's order, that someone
    /// offers now; null when nobody does. The tracker and the quest arrow both name this one.
    static Npc* NextQuestGiver();

    /// About the given quest or, for an empty key, the first of its own that is running.
    std::shared_ptr<const Quests::DialogueCueContext> BuildDialogueContext(std::string_view questKey);

    Vec3 Position() const override { return Object().Position(); }
    Quat Rotation() const override { return Object().Rotation(); }
    std::string IconKey() const override;
    Minimap::MapPriority Priority() const override;
    bool IgnoreFogOfWar() const override;
    bool IsStatic() const override { return false; }
    bool CanRotateIcon() const override { return false; }
    bool IsVisibleOnMap() const override { return SignState() != QuestSignState::None; }
    float IconScale() const override { return mapIconScale; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;

    void Speak(Dialogue entries, std::string_view questKey, std::function<void()> onComplete);
    void UpdateOutline();

    mutable std::shared_ptr<const NpcDefinition> definition;
    Dialogue dialogueSequence;
    bool isPlayerInRange = false;
};

/// The NPCs by key; they register when created.
class NpcCache : public BaseCache<std::string, Npc> {
public:
    static NpcCache& Instance() { return Global<NpcCache>(); }
};

} // namespace Vardello
