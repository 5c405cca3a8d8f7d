#pragma once

#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "world/quests/RuntimeQuest.h"

/// What the playtester reads from the world to decide where to go. Nothing here changes the game.
namespace Testing::Surroundings {

using namespace Vardello;

const PlayerController& Player();
/// From 0 to 1.
float Health();
float DistanceTo(const SceneObject& object);

/// The step that the story stands at; null between two quests.
const Quests::RuntimeQuestStep* CurrentStep();
/// The combo that the current step wants a foe finished with, or null.
Combat::RuntimeCombo* RequiredCombo();

/// The one that the current step asks for, or else the nearest.
SlotTrainer::SlotTrainerStation* Station();

// Each is the nearest of its kind, or null.
SceneObject* QuestGiver();
SceneObject* Campfire();
EnemyController* Enemy(const std::function<bool(const EnemyController&)>& accepts);

} // namespace Testing::Surroundings
