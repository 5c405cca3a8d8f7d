#include "playthrough/LegacyPlaytester.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/ui/MainWindow.h"
#include "legacy/ui/inventory/InventoryViews.h"
#include "legacy/ui/inventory/InventoryWindow.h"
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
using ::Content::Scripts::UI::New::Inventory::InventoryWindow;
using ::Content::Scripts::Utils::Service;

constexpr float StrikingDistance = 2.2f;
constexpr float TalkDistance = 1.6f;
/// How near the middle of a building's door area it walks before it looks for the popup.
constexpr float DoorDistance = 0.8f;
/// How far from its camp's middle an enemy of the camp may stand.
constexpr float CampReach = 10;
/// How close an enemy may come before errands wait.
constexpr float SafeDistance = 9;
constexpr float HurtHealth = 0.45f;
constexpr float TapSeconds = 0.4f;
constexpr float ReadingSeconds = 1.2f;
constexpr float LongestRunSeconds = 60;
/// More than a visit to the home can pay for.
constexpr int MostPurchases = 20;
/// How long it fights in the heavy's camp before it gives up losing there.
constexpr float LongestLoss = 180;
/// Far enough from a station's middle to be off it.
constexpr float StepOffDistance = 2.5f;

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
    // A raised guard would break off its own combo.
    if (Player().StateIs("Attack"))
        return false;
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
    if (!FirstQuestDone())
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
    for (int bought = 0; bought < MostPurchases && TapVisible("LegacyConstructionUpgradeView/Upgrade"); ++bought)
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
    thumbs.Rest(TapSeconds);
    const float deadline = Time::UnscaledNow() + LongestRunSeconds;
    // The mini-game is played to its end; a business run ends by itself.
    while (IsTrainingShown() && Time::UnscaledNow() < deadline)
        ui.IsVisible("LegacyTrainingWindow/MiniGame") ? PlayMiniGame() : thumbs.Rest(TapSeconds);
    if (IsTrainingShown())
        throw std::runtime_error("The training at " + constructionKey + " did not end");
    ++runs;
    isTraining = false;
    return true;
}

bool LegacyPlaytester::IsTrainingShown() const
{
    return ui.IsVisible("LegacyTrainingWindow/MiniGame") || ui.IsVisible("LegacyBusinessWindow/Progress");
}

void LegacyPlaytester::PlayMiniGame()
{
    activity = "playing the mini-game";
    if (TapVisible("LegacyTrainingWindow/Finish"))
        return;
    // It stops the pointer as it crosses the green zone, as a player who watches it does.
    if (IsPointerOnGreen() && TapVisible("LegacyTrainingWindow/Stop"))
        return;
    thumbs.Rest();
}

bool LegacyPlaytester::EquipFoundItem()
{
    const auto unworn = UnwornItems();
    const auto isNew = [this](const std::string& guid) { return !triedItems.contains(guid); };
    if (std::ranges::none_of(unworn, isNew))
        return false;
    activity = "equipping";
    thumbs.Rest();
    if (!thumbs.Tap(&Service<MainWindow>::Require().inventoryBtn->Object()))
        return false;
    thumbs.Rest(TapSeconds);
    // What it finds it tries on once, the newest over what it wears.
    const auto& tiles = Service<InventoryWindow>::Require().ItemViews();
    const auto tile =
        std::ranges::find_if(tiles, [&](const auto& view) { return view && isNew(view->Data()->Guid()); });
    if (tile == tiles.end() || !thumbs.Tap(&(*tile)->button->Object()))
        throw std::runtime_error("Could not open a found item's card");
    thumbs.Rest(TapSeconds);
    if (!TapVisible("LegacyItemInfoWindow/Equip"))
        throw std::runtime_error("Could not equip a found item");
    ++deeds.itemsEquipped;
    triedItems.insert(unworn.begin(), unworn.end());
    TapVisible("LegacyItemInfoWindow/Close");
    if (!TapVisible("LegacyInventoryWindow/Close"))
        throw std::runtime_error("Could not close the inventory");
    return true;
}

bool LegacyPlaytester::LoseOnce()
{
    if (hasLost || deeds.revivals > 0 || !FirstQuestDone())
        return false;
    const std::optional<Vec3> camp = HeavyCamp();
    if (!camp)
        return false;
    activity = "looking into the camp of a heavy";
    if (!lostFrom)
        lostFrom = Time::Now();
    // A player who is still standing after a long while there has won, and goes back to the story.
    hasLost = Player().IsDead() || Time::Now() > *lostFrom + LongestLoss;
    const Unit* enemy = Enemy([&](const Unit& unit) { return Length(Flat(unit.Position() - *camp)) < CampReach; });
    enemy ? Fight(enemy->Position()) : (void)Reach(*camp, 1);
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
    // The step's enemies come back once their camp has been cleared, so it clears the rest and waits there.
    if (const std::optional<Vec3> camp = StepCamp()) {
        const Unit* rest = Enemy([&](const Unit& enemy) { return Length(Flat(enemy.Position() - *camp)) < CampReach; });
        if (rest)
            return Fight(rest->Position());
        if (!Reach(*camp, 1))
            return;
    }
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
    // A combo runs to its end; a tap in it would start it over.
    if (Player().StateIs("Attack"))
        return thumbs.Rest();
    auto& window = Service<MainWindow>::Require();
    for (const Ref<RectTransform>& slot : {window.dSlotRoot, window.cSlotRoot, window.bSlotRoot, window.aSlotRoot})
        if (slot && thumbs.Tap(&slot->Object()))
            return thumbs.Rest(0.1f);
    thumbs.Rest();
}

} // namespace Testing
