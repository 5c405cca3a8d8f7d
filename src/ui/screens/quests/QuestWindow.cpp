/*
 * Runs the quest log from opening to closing. OnOpen collects the started quests and selects the
 * first, and from then on a selection or a change in the quest storage goes through Refresh, which
 * sorts the list and rebuilds the details. The distance and the show button depend on where things
 * stand in the world, so OnUpdate works them out anew instead.
 */
#include "ui/screens/quests/QuestWindow.h"

#include "combat/units/PlayerController.h"
#include "economy/loot/SimLootConfig.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/IconUtils.h"
#include "foundation/ui/SimWindowsController.h"
#include "world/root/GameManager.h"
#include "world/systems/IFocusCameraWindow.h"

namespace Vardello::UI::Quests {

namespace {

constexpr float RewardSize = 150;
/// Leaves the length of the camera's flights to the focus system.
constexpr float DefaultTransition = -1;

void PutUnfinishedFirst(std::vector<QuestRef>& quests)
{
    // Stable, so quests keep their order within both groups: with A and C completed, A B C D
    // becomes B D A C.
    std::ranges::stable_partition(quests, [](const QuestRef& quest) { return !quest->IsCompleted(); });
}

} // namespace

void QuestWindow::OnOpen()
{
    closeButton->OnClick.Subscribe(WhileOpen(), [this] { Close(); });
    showButton->OnClick.Subscribe(WhileOpen(), [this] { OnShowClicked(); });

    if (QuestStorage* storage = GameManager::FindQuests()) {
        storage->OnQuestChanged.Subscribe(WhileOpen(), [this] { Refresh(); });
        for (const auto& quest : storage->Quests())
            if (quest->IsStarted())
                questsData.emplace_back(*quest);
    }
    PutUnfinishedFirst(questsData);
    noQuestsNotice->SetActive(questsData.empty());
    // Also does the first fill of the grids, by way of Refresh. Null leaves the details blank.
    SetSelectedQuest(questsData.empty() ? nullptr : questsData.front().Get());
}

void QuestWindow::OnClose()
{
    questGrid->UnFill();
    stepsGrid->UnFill();
    rewardsGrid->UnFill();
    // OnOpen appends to this list, so quests left in it would be listed twice at the next opening.
    questsData.clear();
    selected = nullptr;
}

void QuestWindow::OnUpdate()
{
    const SceneObject* target = Target();
    const PlayerController* player = Service<PlayerController>::Get();
    showButton->SetInteractable(target);
    distanceHolder->SetActive(target && player);
    if (target && player)
        distanceText->SetText(FormatNumber(Distance(player->Object().Position(), target->Position()), "0") + "m");
}

void QuestWindow::SetSelectedQuest(RuntimeQuest* quest)
{
    selected = quest;
    // RebuildQuestData fills the steps only for a selected quest and does not empty them
    // otherwise, so the previous quest's steps have to go here.
    stepsGrid->UnFill();
    Refresh();
}

void QuestWindow::Refresh()
{
    // A quest may have been completed since the last sort, and then moves behind the unfinished
    // ones.
    PutUnfinishedFirst(questsData);
    questGrid->Fill(questsData);
    RebuildQuestData();
}

void QuestWindow::RebuildQuestData()
{
    questName->SetText(selected ? QuestTitle(*selected) : "");
    completedQuestStepsOverlay->SetActive(selected && selected->IsCompleted());
    if (selected) {
        RawImageExtensions::ApplyIconByKey(*questIcon, selected->Key());
        RebuildSteps(*selected);
        RebuildRewards(*selected);
    } else {
        questIcon->SetSprite({});
        rewardsGrid->UnFill();
    }
}

void QuestWindow::RebuildSteps(const RuntimeQuest& quest)
{
    std::vector<QuestStepRef> steps;
    for (const auto& step : quest.Steps())
        if (step->IsUnlocked() || step->LockedDisplayType() == StepLockedDisplayType::Obfuscated)
            steps.emplace_back(*step);
    stepsGrid->Fill(steps);
}

void QuestWindow::RebuildRewards(const RuntimeQuest& quest)
{
    const Loot::LootList& rewards = quest.Definition().rewards;
    const Loot::SimLootConfig* config = Loot::SimLootConfig::Current();
    if (!rewards.empty() && !config)
        Log::Error("[QuestWindow] SimLootConfig not found!");
    // Having no rewards is normal and passes silently; only rewards that cannot be drawn for lack
    // of a config are logged. Either way the previous quest's rewards are removed.
    if (rewards.empty() || !config) {
        rewardsGrid->UnFill();
        return;
    }
    rewardsGrid->Fill(rewards, ViewSize::Fixed(Vec2(RewardSize)),
                      [config](const Loot::LootPtr& reward) { return config->GetViewPrefabForLoot(reward.get()); });
}

SceneObject* QuestWindow::Target() const
{
    // A completed quest leads nowhere, and neither does a locked step. Callers have to expect null
    // even with a quest selected.
    const RuntimeQuestStep* step = selected && !selected->IsCompleted() ? selected->ActiveStep() : nullptr;
    return step && step->IsUnlocked() ? step->TargetLocator() : nullptr;
}

void QuestWindow::OnShowClicked()
{
    // Read before the windows are hidden: should that close this one, OnClose clears the selection
    // and Target would return null.
    SceneObject* target = Target();
    auto* focus = Service<Systems::IFocusCameraWindow>::Get();
    if (!target || !focus)
        return;
    if (auto* windows = Service<SimWindowsController>::Get())
        windows->HideAll();
    focus->FocusOn(target, nullptr, DefaultTransition, DefaultTransition, {});
}

} // namespace Vardello::UI::Quests
