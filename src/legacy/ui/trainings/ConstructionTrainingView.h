#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "legacy/ui/trainings/PriceButton.h"

#include <functional>
#include <memory>

namespace Content::Scripts::DataModels {
class TrainingModel;
}

/// A stand-alone panel of one training: its level and experience, its progress toward its cap, its price, and the
/// button that starts it.
class ConstructionTrainingView : public Engine::Component {
public:
    Engine::Ref<PriceButton> startButton;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Text> progress;
    Engine::Ref<Engine::Text> trainingLevel;
    Engine::Ref<Engine::Text> skillDamage;
    Engine::Ref<Engine::Text> progressExpValue;
    Engine::Ref<Engine::Text> trainingName;
    Engine::Ref<Engine::Slider> trainingExpProgress;

    /// Shows the training; the start button runs onStart, when given.
    void SetData(std::shared_ptr<Content::Scripts::DataModels::TrainingModel> model, bool canTrain,
                 std::function<void()> onStart);
    /// The button, description, progress and price as the training stands now; also run every frame.
    void Refresh();

private:
    void OnUpdate() override;
    void ShowUpgrade();
    std::string Description() const;
    std::string ProgressText() const;

    bool canTrain = false;
    std::shared_ptr<Content::Scripts::DataModels::TrainingModel> trainingModel;
};
