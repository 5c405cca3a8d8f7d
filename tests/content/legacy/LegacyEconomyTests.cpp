#include "engine/camera/VirtualCamera.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingMiniGameView.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/world/Construction.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

#include <limits>

namespace Vardello::Content {
namespace {

namespace Models = ::Content::Scripts::DataModels;
template <class T>
using Service = ::Content::Scripts::Utils::Service<T>;

/// Coins enough for every purchase of a whole life of the stations.
constexpr double Fortune = 1e6;
/// How long the player waits for a popup, a tap's answer or a shift, at most.
constexpr float TapSeconds = 0.4f;
constexpr float LongestShift = 30;
/// A station that pays should end well within that many shifts.
constexpr int MostShifts = 30;

/// What came in and went out of the wallet and the energy, frame by frame, while a stretch of play ran: the energy's
/// slow refill, a point or two at a time, is left out, for it is no purchase.
struct Flow {
    double coinsIn = 0, coinsOut = 0, energyIn = 0, energyOut = 0;
};

class LegacyEconomyTest : public Testing::GameTest {
protected:
    static Models::CurrencyModel& Coins() { return Service<Models::CurrenciesModel>::Require().Coin(); }
    static Models::EnergyModel& Energy() { return Service<Models::EnergyModel>::Require(); }

    /// Runs frames until the condition holds or the time is up, adding what each frame moved to the flow; whether it
    /// held.
    bool RunWatching(const std::function<bool()>& condition, float seconds, Flow& flow)
    {
        for (float waited = 0; !condition(); waited += static_cast<float>(Time::Delta())) {
            if (waited > seconds)
                return false;
            Watch([this] { Step(); }, &flow);
        }
        return true;
    }

    /// Runs the act, a frame or more, and adds what it moved to the flow.
    static void Watch(const std::function<void()>& act, Flow* flow)
    {
        const double coins = Coins().Amount();
        const double energy = Energy().Amount();
        act();
        if (!flow)
            return;
        const double coinsMoved = Coins().Amount() - coins, energyMoved = Energy().Amount() - energy;
        (coinsMoved > 0 ? flow->coinsIn : flow->coinsOut) += std::abs(coinsMoved);
        if (energyMoved < 0)
            flow->energyOut -= energyMoved;
        else if (energyMoved > 2)
            flow->energyIn += energyMoved;
    }

    /// Sets the player down at the spot, and the camera with him, and lets the popup there come up.
    void StandAt(Vec3 spot)
    {
        Character::Player()->Motion().Warp(spot);
        Service<::Content::Scripts::Cameras::MainCamera>::Require().virtualCamera->Snap();
        RunFor(TapSeconds);
    }

    static Vec3 DoorOf(std::string_view key)
    {
        for (const auto* building : Scenes::FindAll<::Content::Scripts::Constructions::Construction>())
            if (building->constructionKey == key)
                return building->trigger->Object().Position();
        throw std::logic_error(fmt::format("no building {}", key));
    }

    /// The fewest coins that the doctor's exchange takes for a point of energy, tapped at each of his levels.
    double CheapestEnergyAtTheDoctor()
    {
        auto& doctor = Service<Models::ConstructionsModel>::Require().Get("doctor");
        double cheapest = std::numeric_limits<double>::max();
        for (;;) {
            StandAt(DoorOf("doctor"));
            Energy().Spend(Energy().Amount());
            Flow flow;
            Watch([this] { ui.Tap("LegacyDoctorPopup/Content/Exchange"); }, &flow);
            RunFor(TapSeconds);
            EXPECT_GT(flow.energyIn, 0) << "the doctor sold nothing at level " << doctor.Level();
            if (flow.energyIn > 0)
                cheapest = std::min(cheapest, flow.coinsOut / flow.energyIn);
            if (!doctor.TryUpgrade())
                return cheapest;
        }
    }

    /// Buys the energy of one shift at the doctor, a dose at a time.
    void BuyEnergyFor(float price)
    {
        StandAt(DoorOf("doctor"));
        while (Energy().Amount() < price && !Energy().IsLimitReached()) {
            ui.Tap("LegacyDoctorPopup/Content/Exchange");
            RunFor(TapSeconds);
        }
    }

    /// Buys to the top each upgrade bought with coins that raises the training, with its building first where the
    /// building holds it back: the most that a shift can pay for its energy.
    static void BuyWhatRaises(const std::string& trainingKey)
    {
        for (const auto& upgrade : Service<Models::UpgradesModel>::Require().All()) {
            if (upgrade->Entry().trainingUpgradeKey != trainingKey || upgrade->ConstructionKey().empty())
                continue;
            while (upgrade->TryUpgrade() || (upgrade->Construction() && upgrade->Construction()->TryUpgrade())) {
            }
        }
    }

    bool CanTap(std::string_view path) { return ui.IsVisible(path) && ui.CanReach(ui.Get(path)); }

    static bool PointerOnGreen()
    {
        return std::ranges::any_of(Scenes::FindAll<TrainingMiniGameView>(), [](const TrainingMiniGameView* game) {
            return game->IsMoving() && game->greenZone && game->IsInside(*game->greenZone);
        });
    }

    /// One shift at the station, started from its popup as a player does; what it paid and what energy it took.
    Flow WorkAShift(const std::string& trainingKey)
    {
        const auto& training = Service<Models::TrainingsModel>::Require().Get(trainingKey);
        auto* station = ::TrainingBase::Get(training.ConstructionKey());
        if (!station)
            throw std::logic_error("no station for " + trainingKey);
        // The offer comes up as the player steps onto the station.
        StandAt(station->Object().Position() + Vec3(0, 0, -3));
        StandAt(station->Object().Position());
        Flow flow;
        if (!RunUntil([this] { return ui.IsVisible("LegacyTrainingsPopup/Start"); }, 2))
            throw std::runtime_error("no offer at the station of " + trainingKey);
        Watch([this] { ui.Tap("LegacyTrainingsPopup/Start"); }, &flow);
        const auto running = [this] {
            return ui.IsVisible("LegacyTrainingWindow/MiniGame") || ui.IsVisible("LegacyBusinessWindow/Progress");
        };
        const bool ended = RunWatching(
            [&] {
                // The mini-game is played as one who watches its pointer does: stopped on the green, then finished.
                if (CanTap("LegacyTrainingWindow/Finish"))
                    Watch([this] { ui.Tap("LegacyTrainingWindow/Finish"); }, &flow);
                else if (PointerOnGreen() && CanTap("LegacyTrainingWindow/Stop"))
                    Watch([this] { ui.Tap("LegacyTrainingWindow/Stop"); }, &flow);
                return !running();
            },
            LongestShift, flow);
        if (!ended)
            throw std::runtime_error("the shift at " + trainingKey + " did not end");
        RunFor(TapSeconds);
        // A level gained, or a business's pay, is told in a card that the player taps away.
        for (const char* card : {"LegacyTrainingLevelUpWindow/Continue", "LegacyBusinessRewardWindow/Continue"})
            if (CanTap(card)) {
                Watch([this, card] { ui.Tap(card); }, &flow);
                RunFor(TapSeconds);
            }
        return flow;
    }
};

// Coins buy energy at the doctor, energy buys shifts, and shifts pay coins. A player who buys each shift's energy at
// the doctor at his cheapest, having bought to the top whatever raises the shift's pay and started the game again so
// that it counts, never gets back from a shift what its energy cost him: no loop of them gains. Every station that
// pays still comes to its end, so that the fights stay what pays.
TEST_F(LegacyEconomyTest, NoShiftPaysBackTheEnergyThatItTookAtTheDoctorsPriceAndEveryPayingStationEnds)
{
    Launch("legacy");
    Coins().AddCurrency(Fortune, true);
    const double cheapest = CheapestEnergyAtTheDoctor();
    std::cout << fmt::format("the doctor sells energy at {:.2f} coins a point at his cheapest\n", cheapest);

    std::vector<std::string> paying;
    for (const auto& training : Service<Models::TrainingsModel>::Require().All())
        if (training->HasReward())
            paying.push_back(training->Key());
    ASSERT_FALSE(paying.empty());
    for (const std::string& key : paying) {
        BuyWhatRaises(key);
        // The bonuses of what was bought count from the next start.
        Relaunch();
        int shifts = 0;
        for (; shifts < MostShifts && !Service<Models::TrainingsModel>::Require().Get(key).AtMaxProgress(); ++shifts) {
            BuyEnergyFor(Service<Models::TrainingsModel>::Require().Get(key).PricePerTrainingAmount());
            const Flow shift = WorkAShift(key);
            const double energyCost = shift.energyOut * cheapest;
            std::cout << fmt::format("{} shift {}: paid {:.0f} for {:.1f} energy, which cost {:.1f} at the doctor\n",
                                     key, shifts + 1, shift.coinsIn, shift.energyOut, energyCost);
            EXPECT_GT(shift.energyOut, 0) << key << " took no energy";
            EXPECT_LE(shift.coinsIn, energyCost) << key << " shift " << shifts + 1 << " gains";
        }
        EXPECT_LT(shifts, MostShifts) << key << " pays without end";
    }
}

} // namespace
} // namespace Vardello::Content
