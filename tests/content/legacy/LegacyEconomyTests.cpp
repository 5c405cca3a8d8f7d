#include "content/legacy/LegacyConfigs.h"
#include "engine/core/Assets.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/config/ModelConfigLoader.h"
#include "legacy/models/config/ModelConfigs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

namespace Data = Content::Scripts::Data::Scripts;
using Balance = Content::Scripts::Balance::Balance;

/// The fewest coins that the doctor asks for a point of energy, at whichever of his levels sells it cheapest.
double CheapestEnergy()
{
    double cheapest = std::numeric_limits<double>::max();
    for (int level = 1; level <= Balance::Constructions::GetMaxLevel("doctor"); ++level)
        cheapest = std::min(cheapest, Balance::Constructions::GetDoctorPrice(level)["coin"] /
                                          Balance::Constructions::GetDoctorReward(level));
    return cheapest;
}

/// The most levels that buying can give an upgrade: its price list ends at the fifth level.
constexpr int TopBoughtLevel = 5;

/// Coins that buying an upgrade from its first level up to that level costs.
double PriceUpTo(const std::string& key, int level)
{
    double coins = 0;
    for (int from = 1; from < level; ++from)
        coins += Balance::Upgrades::GetPrice(key, from)["coin"];
    return coins;
}

/// The level that an upgrade's experience can take it to at most, with its construction built to the top.
int TrainedCap(const Data::UpgradeEntry& upgrade)
{
    const std::vector<std::int32_t> caps = Balance::Upgrades::GetUpgradeMaxLevels(upgrade.key);
    // Past a building's last cap the tables let it climb without end, and so does an upgrade with no caps at all.
    return caps.empty() || !upgrade.constructionKey.empty() ? std::numeric_limits<int>::max() : caps.back();
}

/// What a training that pays in coins brings over its whole life: every run worked, its own upgrade levelled by the
/// runs, every other upgrade that raises it bought to the given level, and the game started again after each run, so
/// that each level counts from the next run on. The energy is bought at the doctor at his cheapest.
struct Life {
    double paid = 0, energy = 0, bought = 0;
    int runs = 0;
    bool ends = true;

    double Gain() const { return paid - energy * CheapestEnergy() - bought; }
};

Life WorkToTheEnd(const Data::TrainingEntry& training, const std::vector<Data::UpgradeEntry>& upgrades, int boughtLevel)
{
    constexpr int MostRuns = 1000;
    Life life;
    const std::string& key = training.key;
    int level = 1, cap = std::numeric_limits<int>::max(), raisedByTheRest = 0;
    // A training's record starts with one run's progress counted.
    float experience = 0, all = 1;
    bool ownRaisesIt = false;
    for (const Data::UpgradeEntry& upgrade : upgrades) {
        if (upgrade.key == training.upgradeKey) {
            cap = TrainedCap(upgrade);
            ownRaisesIt = upgrade.trainingUpgradeKey == key;
        } else if (upgrade.trainingUpgradeKey == key) {
            raisedByTheRest += boughtLevel;
            life.bought += PriceUpTo(upgrade.key, boughtLevel);
        }
    }
    const float max = Balance::Trainings::GetMaxProgress(key);
    while (training.isUnlimited || all < max) {
        if (++life.runs > MostRuns) {
            life.ends = false;
            break;
        }
        // Each raising upgrade gives its level as a discount and as a multiplier of the pay.
        const int raised = raisedByTheRest + (ownRaisesIt ? level : 0);
        life.energy +=
            std::max(0.f, Balance::Trainings::GetDuration(key) * Balance::Trainings::GetPricePerSecond(key, all) -
                              static_cast<float>(raised));
        if (!training.isUnlimited)
            all = std::min(all + 1, max);
        if (level < cap) {
            experience += Balance::Trainings::GetTrainingExpFinalValue(key, all);
            for (float need = Balance::Upgrades::GetReqExpToNextLevel(training.upgradeKey, level); experience >= need;
                 need = Balance::Upgrades::GetReqExpToNextLevel(training.upgradeKey, level)) {
                experience -= need;
                ++level;
            }
        }
        life.paid += Balance::Trainings::GetTestTrainingReward(static_cast<float>(level), key) * std::max(1, raised);
        all += 1;
    }
    return life;
}

/// Coins that clearing every camp of the town once pays.
double CampsPay(const Data::DropsModelConfig& drops)
{
    double coins = 0;
    for (const Engine::AssetNode& camp : Engine::Assets::Load("legacy/scene.json").Items("camps")) {
        const std::string dropKey = camp.Get<std::string>("drop");
        const auto drop = std::ranges::find(drops.Entries(), dropKey, &Data::DropEntry::key);
        if (drop == drops.Entries().end())
            continue;
        int enemies = 0;
        for (const Engine::AssetNode& kind : camp["units"].Members())
            enemies += kind.As<int>();
        coins += enemies * static_cast<double>(std::ranges::count(drop->rewardKeys, "coin"));
    }
    return coins;
}

// Coins buy energy at the doctor, energy buys shifts, and shifts pay coins. However the player buys and trains, and
// even when he starts the game again after every shift so that each new level counts at once, every shift that pays
// comes to an end, and all of them together bring in less than the town's camps pay: the fights stay what pays.
TEST(LegacyEconomyTest, NoLoopOfTheDoctorTheShiftsAndThePurchasesGainsWithoutEndOrMoreThanTheFights)
{
    const Vardello::Content::LegacyConfigs configs = Vardello::Content::LoadLegacyConfigs();
    namespace Loader = Data::ModelConfigLoader;
    const auto trainings = Loader::Find<Data::TrainingsModelConfig>(configs);
    const auto upgrades = Loader::Find<Data::UpgradesModelConfig>(configs);
    const auto drops = Loader::Find<Data::DropsModelConfig>(configs);
    ASSERT_TRUE(trainings && upgrades && drops);

    double gains = 0;
    for (const Data::TrainingEntry& training : trainings->Entries()) {
        if (!training.hasReward)
            continue;
        double mostGained = -std::numeric_limits<double>::max();
        for (int bought = 1; bought <= TopBoughtLevel; ++bought) {
            const Life life = WorkToTheEnd(training, upgrades->Entries(), bought);
            EXPECT_TRUE(life.ends) << training.key << " pays for its energy without end";
            mostGained = std::max(mostGained, life.Gain());
            std::cout << fmt::format("{} with what raises it bought to level {}: {} runs pay {:.0f} for {:.0f} "
                                     "energy and {:.0f} of purchases\n",
                                     training.key, bought, life.runs, life.paid, life.energy, life.bought);
        }
        gains += std::max(0.0, mostGained);
    }
    const double fights = CampsPay(*drops);
    std::cout << fmt::format("the shifts gain at most {:.0f} over the doctor's energy; the camps pay {:.0f}\n", gains,
                             fights);
    EXPECT_LT(gains, fights);
}

} // namespace
