#pragma once

#include "legacy/core/Callbacks.h"
#include "legacy/models/quests/QuestsModel.h"

namespace Content::Scripts::Data::Scripts {

struct NpcConfig : DataModels::Entry {
    bool isQuestStarter = false;
    std::string questKey;
    std::string minimapItemKey;
    /// The mark shown while the NPC can talk.
    std::string minimapDialogItemKey;
};

class NpcsModelConfig final : public Config<NpcConfig> {};

/// A step that waits for the player to talk to an NPC.
class QuestStepDialog final : public QuestStep {
public:
    std::string npcKey;

    /// Where the NPC stands, when it is in the scene.
    std::optional<Engine::Vec3> TargetLocator() const override;
    /// Lists the step among the NPC's dialogues.
    void Activate(DataModels::QuestStepModel& step) override;
    void Deactivate(DataModels::QuestStepModel& step) override;
};

} // namespace Content::Scripts::Data::Scripts

namespace Content::Scripts::DataModels {

using Data::Scripts::NpcConfig;

/// Whether an NPC can talk: it offers a quest not yet started, or active dialogue steps wait for it.
class NpcModel final : public ChildModel<NpcConfig, NpcData> {
public:
    using ChildModel::ChildModel;

    bool IsQuestStarter() const { return Entry().isQuestStarter; }
    const std::string& QuestKey() const { return Entry().questKey; }
    const std::string& MinimapItemKey() const { return Entry().minimapItemKey; }
    const std::string& MinimapDialogItemKey() const { return Entry().minimapDialogItemKey; }
    /// The quest it hands out; null when it hands out none or the quest does not exist.
    std::shared_ptr<QuestModel> Quest() const;
    bool IsAvailableToStartQuest() const;
    bool CanTalk() const { return IsAvailableToStartQuest() || !DialogueSteps.empty(); }
    /// Starts its quest when it is available; otherwise nothing.
    void StartQuest();
    /// Lists a dialogue step; other steps are ignored.
    void AddDialogue(const std::shared_ptr<QuestStepModel>& step);
    /// Takes one listing of the step away.
    void RemoveDialogue(const std::shared_ptr<QuestStepModel>& step);

    void OnInitialize() override;

    /// Raised when the NPC's talk state may have changed.
    Callbacks<> OnTalkStateChange;
    /// The active dialogue steps that wait for it, in the order they came.
    std::vector<std::shared_ptr<QuestStepModel>> DialogueSteps;
};

class NpcsModel final : public AutoConfiguredParentModel<NpcModel, NpcConfig, NpcData, NpcsModel> {
public:
    NpcsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<NpcConfig>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.Npcs->Lookup())
    {
    }
};

} // namespace Content::Scripts::DataModels
