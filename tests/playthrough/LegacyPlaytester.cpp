#include "playthrough/LegacyPlaytester.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/ui/MainWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Player.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Npc.h"
#include "playthrough/LegacySurroundings.h"

namespace Testing {

using namespace LegacySurroundings;

namespace {

using ::Content::Scripts::UI::New::MainWindow;
using ::Content::Scripts::Utils::Service;

constexpr float StrikingDistance = 2.2f;
constexpr float TalkDistance = 1.6f;
/// How near the middle of a building's door area it walks before it looks for the popup.
constexpr float DoorDistance = 0.8f;
/// How close an enemy may come before errands wait.
constexpr float SafeDistance = 9;
constexpr float HurtHealth = 0.45f;
constexpr float TapSeconds = 0.4f;
constexpr float ReadingSeconds = 1.2f;
constexpr float LongestRunSeconds = 90;
/// Far enough from a station's middle to be off it.
constexpr float StepOffDistance = 2.5f;
/// The camp that it walks into before it can win there.
constexpr const char* StrongestCampUnit = "syndicate_strongman";

/// Buttons that end a window which covers the game: dialogue, results, rewards and the death window.
constexpr std::array PopupButtons{"Continue", "Revive"};

} // namespace

void LegacyPlaytester::Act()
{
    if (DealWithPopup())
        return;
    const auto& player = Player();
    if (std::exchange(wasDead, player.IsDead()) && !player.IsDead())
        ++deeds.revivals;
    if (player.IsDead())
        return thumbs.Rest(TapSeconds);
    if (Defend() || Errand() || LoseOnce())
        return;
    FollowStory();
}

bool LegacyPlaytester::TapVisible(std::string_view name)
{
    for (SceneObject* element : ui.FindAll(name))
        if (thumbs.Tap(element)) {
            thumbs.Rest(TapSeconds);
            return true;
        }
    return false;
}

bool LegacyPlaytester::DealWithPopup()
{
    for (const char* name : PopupButtons)
        if (TapVisible(name)) {
            activity = "reading";
            thumbs.Rest(ReadingSeconds);
            return true;
        }
    // A station's offer that it walked into on its way elsewhere.
    if (!isTraining && ui.IsVisible("LegacyTrainingsPopup/Start") && TapVisible("LegacyTrainingsPopup/Close"))
        return true;
    return false;
}

bool LegacyPlaytester::Defend()
{
    const Unit* striker = Enemy([](const Unit& enemy) {
        return DistanceTo(enemy.Position()) < StrikingDistance + 1 && enemy.StateIs("Attack");
    });
    if (!striker || !thumbs.Tap(&Service<MainWindow>::Require().shieldBtn->Object()))
        return false;
    activity = "raising the shield";
    ++deeds.shieldsRaised;
    return true;
}

bool LegacyPlaytester::Errand()
{
    if (Enemy([](const Unit& enemy) { return DistanceTo(enemy.Position()) < SafeDistance; }))
        return false;
    // The first fight comes first; the town waits until the first quest is done.
    if (Nap())
        return true;
    if (!QuestStarted(1))
        return false;
    return BuyEnergy() || UpgradeHome() || TrainAt("gym", deeds.miniGames) ||
           TrainAt("business_kitchen", deeds.businessRuns) || EquipFoundItem();
}

bool LegacyPlaytester::Reach(Vec3 spot, float distance)
{
    if (DistanceTo(spot) <= distance) {
        thumbs.Rest();
        return true;
    }
    thumbs.SteerAlongPath(Player().Position(), spot);
    return false;
}

bool LegacyPlaytester::Nap()
{
    if (Health() > HurtHealth || !CanRest())
        return false;
    activity = "sleeping";
    return UseBuilding("bed", "LegacyBedPopup/Sleep", deeds.naps);
}

bool LegacyPlaytester::BuyEnergy()
{
    if (!CanBuyEnergy() || (!NeedsEnergy() && deeds.doctorVisits > 0))
        return false;
    activity = "buying energy";
    return UseBuilding("doctor", "LegacyDoctorPopup/Exchange", deeds.doctorVisits);
}

bool LegacyPlaytester::UseBuilding(const std::string& constructionKey, std::string_view button, int& uses)
{
    if (Reach(DoorOf(constructionKey), DoorDistance) && TapVisible(button))
        ++uses;
    return true;
}

bool LegacyPlaytester::UpgradeHome()
{
    if (!CanUpgradeHome())
        return false;
    activity = "building up the home";
    if (!Reach(DoorOf("home"), DoorDistance) || !TapVisible("LegacyHomePopup/Open"))
        return true;
    while (TapVisible("LegacyConstructionUpgradeView/Upgrade"))
        ++deeds.homeUpgrades;
    if (!TapVisible("LegacyConstructionWindow/Close"))
        throw std::runtime_error("Could not close the home's window");
    return true;
}

bool LegacyPlaytester::TrainAt(const std::string& constructionKey, int& runs)
{
    isTraining = CanTrain(constructionKey);
    if (!isTraining)
        return false;
    activity = "training";
    if (!ui.IsVisible("LegacyTrainingsPopup/Start")) {
        // The offer comes up as the player steps onto the station; one who stands on it steps off and on again.
        const Vec3 station = StationOf(constructionKey);
        if (DistanceTo(station) < 0.5f)
            isSteppingOff = true;
        if (isSteppingOff && Reach(station + Vec3(0, 0, -StepOffDistance), 0.5f))
            isSteppingOff = false;
        if (!isSteppingOff)
            Reach(station, 0.3f);
        return true;
    }
    if (!TapVisible("LegacyTrainingsPopup/Start"))
        throw std::runtime_error("Could not start the training at " + constructionKey);
    const float deadline = Time::UnscaledNow() + LongestRunSeconds;
    while (!ui.IsVisible("Continue") && Time::UnscaledNow() < deadline) {
        if (ui.IsVisible("LegacyTrainingWindow/MiniGame"))
            PlayMiniGame();
        else
            thumbs.Rest(TapSeconds);
    }
    if (!TapVisible("Continue"))
        throw std::runtime_error("The training at " + constructionKey + " did not end");
    ++runs;
    isTraining = false;
    return true;
}

void LegacyPlaytester::PlayMiniGame()
{
    activity = "playing the mini-game";
    if (TapVisible("LegacyTrainingWindow/Finish"))
        return;
    // It stops the pointer as it crosses the green zone, as a player who watches it does.
    if (IsPointerOnGreen() && TapVisible("LegacyTrainingWindow/Stop"))
        return;
    ui.Run(0);
}

bool LegacyPlaytester::EquipFoundItem()
{
    if (!HasUnwornItem())
        return false;
    activity = "equipping";
    thumbs.Rest();
    if (!thumbs.Tap(&Service<MainWindow>::Require().inventoryBtn->Object()))
        return false;
    thumbs.Rest(TapSeconds);
    if (!TapVisible("LegacyInventoryWindow/Items/LegacyItemView/Button") || !TapVisible("LegacyItemInfoWindow/Equip"))
        throw std::runtime_error("Could not equip a found item");
    ++deeds.itemsEquipped;
    TapVisible("LegacyItemInfoWindow/Close");
    if (!TapVisible("LegacyInventoryWindow/Close"))
        throw std::runtime_error("Could not close the inventory");
    return true;
}

bool LegacyPlaytester::LoseOnce()
{
    if (hasLost || deeds.revivals > 0 || !QuestStarted(1))
        return false;
    activity = "looking into the strongest camp";
    hasLost = Player().IsDead();
    if (const Unit* enemy = Enemy([](const Unit& unit) { return KindOf(unit) == StrongestCampUnit; }))
        Fight(enemy->Position());
    else
        Reach(CampOf(StrongestCampUnit), 1);
    return true;
}

void LegacyPlaytester::FollowStory()
{
    activity = "following the story";
    if (const std::optional<Vec3> target = StepTarget()) {
        if (IsDialogStep()) {
            if (Reach(*target, TalkDistance) && !TapVisible("Talk"))
                thumbs.Rest(TapSeconds);
        } else {
            Fight(*target);
        }
        return;
    }
    if (const std::optional<Vec3> giver = NextQuestGiver()) {
        if (Reach(*giver, TalkDistance) && !TapVisible("Talk"))
            thumbs.Rest(TapSeconds);
        return;
    }
    // The step's enemies are still to come back to their camp.
    thumbs.Rest(TapSeconds);
}

void LegacyPlaytester::Fight(Vec3 place)
{
    activity = "fighting";
    if (Reach(place, StrikingDistance))
        Strike();
}

void LegacyPlaytester::Strike()
{
    auto& window = Service<MainWindow>::Require();
    for (const Ref<RectTransform>& slot : {window.dSlotRoot, window.cSlotRoot, window.bSlotRoot, window.aSlotRoot})
        if (slot && thumbs.Tap(&slot->Object()))
            return thumbs.Rest(0.1f);
    thumbs.Rest();
}

} // namespace Testing
