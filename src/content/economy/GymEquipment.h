#pragma once

#include "economy/slot_trainer/PlayerTrainingDummy.h"
#include "economy/slot_trainer/StationHitReaction.h"
#include "economy/slot_trainer/TrainingStage.h"
#include "engine/core/Color.h"

namespace Engine {
class Renderer;
}

// The four pieces of gym equipment, with what moves on them while the player trains.
namespace Vardello::Content {

struct FighterModel;

/// The parts of a station that its equipment is built into. In the floor's space, the dummy faces +z.
struct GymRig {
    SceneObject& floor;
    SlotTrainer::TrainingStage& stage;
    SlotTrainer::StationHitReaction& reaction;
    Training::PlayerTrainingDummy& dummy;
    const FighterModel& dummyModel;
    Color accent;
};

/// Each returns the renderer to outline.
Renderer& BuildPunchingBag(const GymRig& rig);
Renderer& BuildTreadmill(const GymRig& rig);
Renderer& BuildPullUpBar(const GymRig& rig);
Renderer& BuildBenchPress(const GymRig& rig);

} // namespace Vardello::Content
