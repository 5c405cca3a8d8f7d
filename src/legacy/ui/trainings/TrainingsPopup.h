#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/trainings/PriceButton.h"
#include "legacy/ui/trainings/TrainingWidgets.h"

#include <memory>
#include <vector>

namespace Content::Scripts::DataModels {
class UpgradesModel;
}

/// A station's offer: what a training costs in energy and what it gives, with the button that starts it.
class TrainingsPopup : public Content::Scripts::UI::Helpers::ServiceWindow<TrainingsPopup> {
public:
    /// Only the first is used.
    std::vector<Engine::Ref<TrainingStatWidget>> trainingStatWidgets;
    Engine::Ref<PriceButton> startButton;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> energyCost;
    Engine::Ref<Engine::Text> reward1Value;
    Engine::Ref<Engine::Image> reward1Image;
    Engine::Ref<Engine::Text> reward2Value;
    Engine::Ref<Engine::Image> reward2Image;
    Engine::Ref<Engine::Text> descriptionText;

    /// Picks the training that the construction offers now and closes the popup, so that the caller opens it afresh;
    /// a construction without a training is an error.
    void SetData(const std::string& constructionKey, bool isBusiness);
    /// Pays and starts the training when the energy covers its price and the offer is still open; a mini-game's energy
    /// is charged by its finish.
    void StartTraining();
    /// Shows the price, whether it can be paid, the reward and the training's level.
    void Refresh();
    void RefreshByWallet() { Refresh(); }

    const std::shared_ptr<Content::Scripts::DataModels::TrainingModel>& Training() const { return trainingModel; }

    void OnAwake() override;
    void OnDispose() override;
    /// Keeps the offer true while it is open: the energy that regenerates, the coins, the training's progress and its
    /// upgrade's level all change what it shows.
    void UpdateContent() override;

private:
    void ShowReward();

    bool isBusiness = false;
    std::shared_ptr<Content::Scripts::DataModels::TrainingModel> trainingModel;
    std::shared_ptr<Content::Scripts::DataModels::UpgradesModel> upgradesModel;
};
