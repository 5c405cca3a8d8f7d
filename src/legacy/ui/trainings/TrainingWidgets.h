#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content::Scripts::DataModels {
class TrainingModel;
class UpgradeModel;
} // namespace Content::Scripts::DataModels

/// The icon of the experience that a mini-game training gives.
inline constexpr const char* ExperienceIcon = "exp";

/// A training's level and experience fill; for a business also the coins a run pays, now and at the next level.
class TrainingStatWidget : public Engine::Component {
public:
    /// Filled by its fill amount.
    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::Image> fillMask;
    Engine::Ref<Engine::Image> statImage;
    Engine::Ref<Engine::Text> value;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> nameText;

    /// The fill shows the experience toward the next level, whole at the maximum level.
    void SetData(const Content::Scripts::DataModels::TrainingModel& model,
                 const Content::Scripts::DataModels::UpgradeModel& upgrade, bool isBusiness);
    /// The same with the fill whole: the level was just reached.
    void SetDataLevelUp(const Content::Scripts::DataModels::TrainingModel& model,
                        const Content::Scripts::DataModels::UpgradeModel& upgrade, bool isBusiness);

private:
    void ShowLevelAndReward(const Content::Scripts::DataModels::TrainingModel& model,
                            const Content::Scripts::DataModels::UpgradeModel& upgrade, bool isBusiness);
};

/// What a business's new level adds to each run's pay.
class BusinessStatWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::Text> descriptionText;

    void SetData(const Content::Scripts::DataModels::TrainingModel& model);
};

/// One reward: its icon and amount.
class RewardWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Image> itemIcon;
    Engine::Ref<Engine::Image> itemBg;
    Engine::Ref<Engine::Text> amount;

    /// The icon of the key and the whole amount in the plain number text: a reward reads as what it pays, not "1.5K".
    void SetData(const std::string& templateKey, double rewardAmount);
};
