/*
 * Runs the trainings: TrainingModel joins table values, saved progress and stats into the price,
 * the reward and the course of one run, and TrainingsModel decides which training is open. A run
 * goes through StartTraining, then SetManualProgress as it advances, then FinishTraining, which
 * turns the progress reached into experience, energy cost and coins. Those steps share the
 * progress values in the data, so their order inside FinishTraining matters.
 */
#include "legacy/models/trainings/TrainingsModel.h"

#include "legacy/core/UserDataService.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/simple/ParameterTargets.h"
#include "legacy/models/upgrades/UpgradesModel.h"

#include <algorithm>
#include <fmt/format.h>

namespace Content::Scripts::DataModels {

namespace {

using TrainingTable = Balance::Balance::Trainings;
using Stats::StatParameters;

} // namespace

// The started flag lives in the model alone, while both progress values read through to the data.
TrainingModel::TrainingModel(Engine::Lifetime lifetime, std::shared_ptr<const TrainingEntry> entry,
                             std::shared_ptr<TrainingData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)),
      stats(lifetime, Stats::StatParametersUtils::GetBoostOutputType), isStarted(lifetime, false),
      progress(lifetime, [this] { return Data().Progress->Value(); }),
      allProgress(lifetime, [this] { return Data().AllTimeProgress->Value(); })
{
}

void TrainingModel::OnInitialize()
{
    ChildModel::OnInitialize();
    Balance::RegisterBaseStats(stats, Lifetime(), TrainingTable::GetBaseTrainingStats(Key()));
}

void TrainingModel::RegisterStat(const Engine::Lifetime& lifetime, StatParameters parameter,
                                 Stats::StatModifierValuePtr value, const Stats::StatInfo& info,
                                 Stats::EnabledCell enabled)
{
    stats.RegisterStat(lifetime, parameter, std::move(value), info, std::move(enabled));
}

std::shared_ptr<UpgradeModel> TrainingModel::Upgrade() const
{
    if (UpgradeKey().empty())
        return nullptr;
    const auto& upgrades = Utils::Service<UpgradesModel>::Require();
    if (auto upgrade = upgrades.TryGet(UpgradeKey()))
        return upgrade;
    upgrades.Get(UpgradeKey()); // raises the missing-child error
    return nullptr;
}

float TrainingModel::Duration() const
{
    return TrainingTable::GetDuration(Key());
}

float TrainingModel::PricePerSecond() const
{
    return TrainingTable::GetPricePerSecond(Key(), AllProgress());
}

float TrainingModel::PricePerTrainingAmount() const
{
    // A run of 60 seconds at 0.5 energy per second with a discount of 5 costs 60 * 0.5 - 5 = 25.
    return Duration() * PricePerSecond() - EnergyDiscount();
}

float TrainingModel::EnergyDiscount() const
{
    return static_cast<float>(stats.GetValue(StatParameters::EnergyDiscount));
}

float TrainingModel::MaxProgress() const
{
    return TrainingTable::GetMaxProgress(Key());
}

bool TrainingModel::CanStart() const
{
    // Energy equal to the price is enough. The price of a whole run is asked for, although a
    // mini-game is charged only for the share it completes.
    return !IsStarted() && PricePerTrainingAmount() <= Utils::Service<EnergyModel>::Require().Amount() &&
           !AtMaxProgress();
}

double TrainingModel::RewardMultiplier() const
{
    return stats.GetValue(StatParameters::RewardMultiplier);
}

Utils::Price TrainingModel::RewardAtLevelOffset(std::int32_t offset) const
{
    const auto upgrade = Upgrade();
    // The level before the first is passed to the table as 0: without an upgrade, PrevReward asks
    // for 1 - 1.
    const std::int32_t level = (upgrade ? upgrade->Level() : 1) + offset;
    const double perRun = TrainingTable::GetTestTrainingReward(static_cast<float>(level), Key());
    // A multiplier below 1 counts as 1, so the stat can only raise the reward: 1.5 turns 100 coins
    // into 150, and 0 leaves 100.
    return Utils::Price("coin", perRun * std::max(1.0, RewardMultiplier()));
}

float TrainingModel::ExpAmount() const
{
    return TrainingTable::GetTrainingExpFinalValue(Key(), AllProgress());
}

void TrainingModel::StartTraining()
{
    SetIsStarted(true);
    // Progress is kept in the data, so what an earlier run left there has to be cleared.
    Data().Progress->SetValue(0);
}

void TrainingModel::SetManualProgress(float value)
{
    // FinishTraining multiplies the energy and the reward by this share, so the clamp keeps both
    // within one whole run.
    Data().Progress->SetValue(std::clamp(value, 0.f, 1.f));
}

void TrainingModel::FinishTraining()
{
    SetIsStarted(false);
    // With a maximum of 10, a training at 3 that finishes at 0.5 goes to 3.5 here and to 4.5 after
    // the count below. An unlimited one skips this step and gains only the 1.
    if (!IsUnlimited())
        Data().AllTimeProgress->SetValue(std::min(AllProgress() + Progress(), MaxProgress()));
    // Comes after the sum above and before the count below, because the experience is looked up by
    // the all-time progress.
    GrantExperience();
    if (Mode() == TrainingMode::MiniGame)
        Utils::Service<EnergyModel>::Require().Spend(Progress() * PricePerTrainingAmount());
    if (HasReward()) {
        // A run finished early pays its share in whole coins: the balance never shows a fraction of one.
        Utils::Price paid = Reward() * static_cast<double>(Progress());
        Utils::Service<CurrenciesModel>::Require().AddForAll(paid.Round());
    }
    // Counted after the cap, for unlimited trainings too: a capped training ends one above its maximum.
    Data().AllTimeProgress->SetValue(AllProgress() + 1);
    // Cleared only now, since the energy and the coins above are shares of this progress; an
    // earlier reset would make both 0.
    Data().Progress->SetValue(0);
    // The reward's save came before the run was counted; the file must not keep a run paid but not counted.
    IUserDataService::SaveThroughSlot();
}

void TrainingModel::GrantExperience() const
{
    const auto upgrade = Upgrade();
    if (!upgrade)
        return;
    const float experience = ExpAmount();
    Engine::Log::Info(fmt::format("[FinishTraining] Granting EXP: {0};  ALL: {1};  progress: {2}", experience,
                                  AllProgress(), Progress()));
    // An upgrade that is locked or at its maximum level takes nothing, and the experience is
    // dropped.
    upgrade->AddExp(experience);
}

// Several trainings may name this one as their next, and one of them at its maximum is enough. The
// flag remembers that at least one named it, which tells a closed follower from a training that
// starts a line.
bool TrainingsModel::IsUnlocked(const TrainingModel& training) const
{
    bool led = false;
    for (const auto& before : All()) {
        if (before->NextTrainingKey() != training.Key())
            continue;
        // An unlimited training is never at its maximum, so it does not open the one it names.
        if (before->AtMaxProgress())
            return true;
        led = true;
    }
    return !led;
}

std::shared_ptr<TrainingModel> TrainingsModel::OfferedAt(const std::string& constructionKey) const
{
    std::shared_ptr<TrainingModel> lastOpen;
    for (const auto& training : All()) {
        if (training->ConstructionKey() != constructionKey || !IsUnlocked(*training))
            continue;
        // The order of All decides between several candidates. An open unlimited training always
        // matches here, so those listed after it are not offered.
        if (!training->AtMaxProgress())
            return training;
        lastOpen = training;
    }
    return lastOpen;
}

void TrainingsModel::ApplyParametersByKey(const Engine::Lifetime& lifetime, const std::string& trainingKey,
                                          const Balance::AppliedParameters& parameters, const Stats::StatInfo& info,
                                          Predicate predicate)
{
    ApplyParametersTo<TrainingsModel, TrainingModel>(*this, lifetime, &trainingKey, parameters, info,
                                                     std::move(predicate));
}

} // namespace Content::Scripts::DataModels
