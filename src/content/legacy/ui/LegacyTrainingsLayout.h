#pragma once

#include "engine/scene/Template.h"

class TrainingsPopup;
class BusinessWindow;
class TrainingLevelUpWindow;
class BusinessRewardWindow;
class RewardWindow;
namespace Content::Scripts::UI::Stats {
class TrainingWindow;
}
namespace Content::Scripts::UI::New::Trainings {
class TrainingWindow;
}

namespace Vardello::Content::Legacy {

/// A station's offer, on a screen canvas of its own under the parent: the building, the training's level, what it
/// costs and gives, and a big start button with its energy price.
TrainingsPopup& AddLegacyTrainingsPopup(Engine::SceneObject& parent);
/// A gym training: the trained stat at the top, and at the bottom the timing bar with its zones, the progress and the
/// stop button. It also holds the scene's flights of reward icons.
::Content::Scripts::UI::Stats::TrainingWindow& AddLegacyTrainingWindow(Engine::SceneObject& parent);
/// A business run: the rank, the experience block and the progress bar of the shift.
BusinessWindow& AddLegacyBusinessWindow(Engine::SceneObject& parent);
/// The trainings screen that holds only its slot: the stations open their popups and runs themselves.
::Content::Scripts::UI::New::Trainings::TrainingWindow& AddLegacyTrainingsScreen(Engine::SceneObject& parent);
/// A training's new level, or a business's new pay, behind turning rays.
TrainingLevelUpWindow& AddLegacyTrainingLevelUpWindow(Engine::SceneObject& parent);
/// What a business shift paid.
BusinessRewardWindow& AddLegacyBusinessRewardWindow(Engine::SceneObject& parent);
/// A reward over the paused game.
RewardWindow& AddLegacyRewardWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
