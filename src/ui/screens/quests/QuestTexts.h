#pragma once

#include "world/quests/RuntimeQuest.h"

namespace Vardello::UI::Quests {

using namespace Vardello::Quests;

/// The record of every grid of quests, and of steps.
using QuestRef = Ref<RuntimeQuest>;
using QuestStepRef = Ref<RuntimeQuestStep>;

std::string QuestTitle(const RuntimeQuest& quest);
/// What the step asks for, with its progress, goal and remaining time filled in.
std::string StepText(const RuntimeQuestStep& step);
/// How to take a quest that has not started: from whom, when the nearest who offers it has a name.
std::string OfferText(const RuntimeQuest& quest);
/// 0 unless the step's timer has started.
int RemainingSeconds(const RuntimeQuestStep& step);

} // namespace Vardello::UI::Quests
