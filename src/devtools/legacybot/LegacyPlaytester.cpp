#include "devtools/legacybot/LegacyPlaytester.h"

#include "devtools/legacybot/LegacySurroundings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

namespace Vardello::LegacyBot {

using namespace LegacySurroundings;

namespace {

constexpr float StrikingDistance = 2.2f;
constexpr float TalkDistance = 1.6f;
/// How near the middle of a building's door area it walks before it looks for the popup.
constexpr float DoorDistance = 0.8f;
/// How far from its camp's middle an enemy of the camp may stand.
constexpr float CampReach = 10;
/// How close an enemy may come before errands wait, and how long they wait after it.
constexpr float SafeDistance = 9, KeepFightingSeconds = 10;
/// Below it, it leaves a fight for its bed.
constexpr float RetreatHealth = 0.35f;
/// How much health it keeps above the biggest blow that it has taken, when it decides to leave a fight.
constexpr float BlowMargin = 0.05f;
/// Below it, it sleeps when the energy allows.
constexpr float HurtHealth = 0.8f;
constexpr float TapSeconds = 0.4f;
constexpr float ReadingSeconds = 1.2f;
constexpr float LongestRunSeconds = 60;
/// The coins that it saves up before it looks at the home again.
constexpr double HomeSavings = 100;
/// The coins that it keeps back from training and the home for the doctor once it has been floored, and before: the
/// energy of four sleeps, as a heavy's fight takes a sleep after every blow, or of one.
constexpr double HealingReserve = 200, FirstReserve = 50;
/// More than a visit to the home can pay for.
constexpr int MostPurchases = 20;
/// How long it fights in the heavy's camp before it gives up losing there.
constexpr float LongestLoss = 180;
/// Far enough from a station's middle to be off it, and near enough to stand on it.
constexpr float StepOffDistance = 2.5f, OnStationDistance = 2;
/// How many enemies within striking distance make a crowd.
constexpr int CrowdSize = 2;
/// How long the guard stays up once raised, as one learns from the first raise.
constexpr float GuardSeconds = 1;
/// How near a big fighter who winds up may stand before it steps back out of his reach.
constexpr float HeavyReach = 4.5f;
/// How often it reads, how often it goes to the dummy, and how long it strikes it each time.
constexpr int MostReadings = 2, DummyRounds = 1;
constexpr float PracticeSeconds = 8;
/// How often it takes cover, how near a fight the cover stands, how long it holds there, and how long it tries to get
/// there before it gives up.
constexpr int MostCovers = 3;
constexpr float CoverReach = 14, CoverSeconds = 3, CoverTries = 8;
/// How near an enemy stands who is fighting it.
constexpr float FightingDistance = 8;

} // namespace

void LegacyPlaytester::Act()
{
    // One who comes back to a story under way has seen the camps before, and is no longer curious about the heavy's.
    if (std::exchange(isFirstAct, false) && Sight().FirstQuestDone())
        hasLost = true;
    WatchHealth();
    if (DealWithPopup())
        return;
    if (Sight().PlayerIsDead())
        return thumbs.Rest(TapSeconds);
    if (Retreat() || TakeCover())
        return;
    // One who means to see how strong a heavy is neither steps back from him nor hides behind the shield.
    if ((!IsLosing() && (Evade() || Defend())) || Errand() || LoseOnce())
        return;
    FollowStory();
}

void LegacyPlaytester::Restarted()
{
    isTraining = isSteppingOff = isRetreating = false;
    guardedUntil = 0;
    practisingUntil.reset();
    coverSought.reset();
    coverHeld.reset();
    lastHealth.reset();
}

void LegacyPlaytester::WatchHealth()
{
    if (Sight().PlayerIsDead())
        return;
    // A restart may bring it back with other health than it had: that is no blow.
    if (lastHealth)
        biggestBlow = std::max(biggestBlow, *lastHealth - Sight().Health());
    lastHealth = Sight().Health();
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
    if (TapVisible("LegacyDeathWindow/Revive")) {
        ++deeds.revivals;
        return true;
    }
    if (TapVisible("Continue")) {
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
    if (Sight().PlayerIsAttacking())
        return false;
    const auto striker = Enemy(
        [](const SeenEnemy& enemy) { return DistanceTo(enemy.position) < StrikingDistance + 1 && enemy.attacking; });
    if (!striker)
        return false;
    // Behind a raised guard it waits for the blow rather than tapping again.
    if (Now() < guardedUntil) {
        activity = "guarding";
        thumbs.Rest();
        return true;
    }
    if (!thumbs.Tap(Sight().ShieldButton()))
        return false;
    activity = "raising the shield";
    ++deeds.shieldsRaised;
    guardedUntil = Now() + GuardSeconds;
    return true;
}

bool LegacyPlaytester::Evade()
{
    // Its own combo runs to its end.
    if (Sight().PlayerIsAttacking())
        return false;
    const auto heavy = Enemy([](const SeenEnemy& enemy) {
        return enemy.heavy && enemy.attacking && DistanceTo(enemy.position) < HeavyReach;
    });
    if (!heavy)
        return false;
    activity = "stepping back from a heavy";
    const Vec3 away = Flat(Sight().PlayerPosition() - heavy->position);
    thumbs.Steer(Length(away) > 0.01f ? away : Vec3(0, 0, 1));
    return true;
}

bool LegacyPlaytester::Errand()
{
    if (Enemy([](const SeenEnemy& enemy) { return DistanceTo(enemy.position) < SafeDistance; }))
        fightingUntil = Now() + KeepFightingSeconds;
    // Turned to a fight, it is no longer on its way to a station, and shuts the offer of one that it walks over.
    if (Now() < fightingUntil) {
        isTraining = false;
        return false;
    }
    // The first fight comes first; the town waits until the first quest is done.
    if (Nap())
        return true;
    if (!Sight().FirstQuestDone())
        return false;
    return PracticeOnDummy() || BuyEnergy() || UpgradeHome() || TrainAt("gym", deeds.miniGames) ||
           TrainAt("business_kitchen", deeds.businessRuns) || Read() || EquipFoundItem();
}

bool LegacyPlaytester::Retreat()
{
    // Badly hurt, it leaves the fight for its bed, buying the energy for a sleep on the way, and sleeps; with
    // neither the energy nor the coins for it, it fights on. One who has seen a single blow take most of the bar
    // leaves before the next one can floor him.
    const bool canSleep = Sight().CanRest(), canBuy = !canSleep && Sight().CanBuyEnergy();
    const float retreatHealth = std::max(RetreatHealth, biggestBlow + BlowMargin);
    if (!isRetreating)
        isRetreating = Sight().Health() < retreatHealth && Sight().FirstQuestDone() && !IsLosing();
    // Healed on the way, by the time or a potion, it has nothing to sleep off: the bed takes no one who is well.
    isRetreating = isRetreating && (canSleep || canBuy) && Sight().Health() < 1;
    if (!isRetreating)
        return false;
    // On its way to bed it is no longer on its way to a station, and shuts the offer of one that it walks onto.
    isTraining = false;
    activity = "going to bed";
    const int napsBefore = deeds.naps;
    canSleep ? UseBuilding("bed", "LegacyBedPopup/Sleep", deeds.naps)
             : UseBuilding("doctor", "LegacyDoctorPopup/Exchange", deeds.doctorVisits);
    isRetreating = deeds.naps == napsBefore;
    return true;
}

bool LegacyPlaytester::Nap()
{
    if (Sight().Health() > HurtHealth || !Sight().CanRest())
        return false;
    activity = "sleeping";
    return UseBuilding("bed", "LegacyBedPopup/Sleep", deeds.naps);
}

bool LegacyPlaytester::BuyEnergy()
{
    const bool wantsNap = Sight().Health() < HurtHealth && !Sight().CanRest();
    const bool wantsTraining = Sight().NeedsEnergy() && Sight().Coins() >= Reserve();
    if (!Sight().CanBuyEnergy() || (!wantsTraining && !wantsNap && deeds.doctorVisits > 0))
        return false;
    activity = "buying energy";
    return UseBuilding("doctor", "LegacyDoctorPopup/Exchange", deeds.doctorVisits);
}

bool LegacyPlaytester::UseBuilding(const std::string& constructionKey, std::string_view button, int& uses)
{
    if (walk.Reach(Sight().DoorOf(constructionKey), DoorDistance) && TapVisible(button))
        ++uses;
    return true;
}

bool LegacyPlaytester::UpgradeHome()
{
    // It goes to see what the home offers whenever it has saved up a good sum since it last did.
    if (Sight().Coins() < coinsAtHome + HomeSavings)
        return false;
    activity = "building up the home";
    if (!walk.Reach(Sight().DoorOf("home"), DoorDistance) || !TapVisible("LegacyHomePopup/Open"))
        return true;
    coinsAtHome = Sight().Coins();
    for (int bought = 0; bought < MostPurchases && BuyKeepingReserve("LegacyConstructionUpgradeView/Upgrade"); ++bought)
        ++deeds.homeUpgrades;
    if (BuyKeepingReserve("LegacyConstructionWindow/Building/Upgrade"))
        ++deeds.homeUpgrades;
    if (!TapVisible("LegacyConstructionWindow/Close"))
        throw std::runtime_error("Could not close the home's window");
    coinsAtHome = Sight().Coins();
    return true;
}

double LegacyPlaytester::Reserve() const
{
    return deeds.revivals > 0 ? HealingReserve : FirstReserve;
}

bool LegacyPlaytester::BuyKeepingReserve(std::string_view button)
{
    for (SceneObject* element : ui.FindAll(button)) {
        const std::optional<double> price = ShownPrice(*element);
        if (price && Sight().Coins() - *price >= Reserve() && thumbs.Tap(element)) {
            thumbs.Rest(TapSeconds);
            return true;
        }
    }
    return false;
}

bool LegacyPlaytester::TrainAt(const std::string& constructionKey, int& runs)
{
    isTraining = Sight().CanTrain(constructionKey);
    if (!isTraining)
        return false;
    activity = "training";
    const Vec3 station = Sight().StationOf(constructionKey);
    // The offer of a station that it crosses on its way to another is not the one that it goes for.
    if (ui.IsVisible("LegacyTrainingsPopup/Start") && DistanceTo(station) > OnStationDistance)
        TapVisible("LegacyTrainingsPopup/Close");
    if (!ui.IsVisible("LegacyTrainingsPopup/Start")) {
        // The offer comes up as the player steps onto the station; one who stands on it steps off and on again.
        if (DistanceTo(station) < 0.5f)
            isSteppingOff = true;
        if (isSteppingOff && walk.Reach(station + Vec3(0, 0, -StepOffDistance), 0.5f))
            isSteppingOff = false;
        if (!isSteppingOff)
            walk.Reach(station, 0.3f);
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

bool LegacyPlaytester::Read()
{
    return deeds.readings < MostReadings && TrainAt("reading_room", deeds.readings);
}

bool LegacyPlaytester::PracticeOnDummy()
{
    const std::optional<Vec3> dummy = Sight().TrainingDummy();
    if (deeds.dummyRounds >= DummyRounds || !dummy)
        return false;
    activity = "practising on the dummy";
    if (!walk.Reach(*dummy, StrikingDistance))
        return true;
    if (!practisingUntil)
        practisingUntil = Now() + PracticeSeconds;
    if (Now() < *practisingUntil) {
        Strike();
        return true;
    }
    practisingUntil.reset();
    ++deeds.dummyRounds;
    return true;
}

bool LegacyPlaytester::TakeCover()
{
    if (deeds.coversTaken >= MostCovers || !Sight().FirstQuestDone())
        return false;
    const Vec3 player = Sight().PlayerPosition();
    std::optional<Vec3> foe;
    for (const SeenEnemy& enemy : Sight().LivingEnemies())
        if (DistanceTo(enemy.position) < FightingDistance && (!foe || DistanceTo(enemy.position) < DistanceTo(*foe)))
            foe = enemy.position;
    const auto cover = Sight().CoverNear(player, CoverReach);
    const bool underWay = coverSought.has_value();
    if (!cover || (!foe && !underWay))
        return false;
    activity = "taking cover";
    if (!coverSought)
        coverSought = Now();
    const auto done = [this] {
        coverSought.reset();
        coverHeld.reset();
        ++deeds.coversTaken;
        return true;
    };
    // Behind the cover, as seen from the enemy nearest to it.
    const auto [middle, radius] = *cover;
    const Vec3 away = foe ? Flat(middle - *foe) : Flat(middle - player);
    const Vec3 behind = middle + (Length(away) > 0.01f ? away / Length(away) : Vec3(0, 0, 1)) * (radius + 1.2f);
    if (!coverHeld && walk.Reach(behind, 0.6f))
        coverHeld = Now();
    if (coverHeld)
        return Now() - *coverHeld < CoverSeconds ? (thumbs.Rest(), true) : done();
    return Now() - *coverSought < CoverTries ? true : done();
}

double LegacyPlaytester::Now()
{
    clock.Tick();
    return clock.Now();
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
    if (Sight().IsPointerOnGreen() && TapVisible("LegacyTrainingWindow/Stop"))
        return;
    thumbs.Rest();
}

bool LegacyPlaytester::EquipFoundItem()
{
    const auto unworn = Sight().UnwornItems();
    const auto isNew = [this](const std::string& guid) { return !triedItems.contains(guid); };
    if (std::ranges::none_of(unworn, isNew))
        return false;
    activity = "equipping";
    thumbs.Rest();
    if (!thumbs.Tap(Sight().InventoryButton()))
        return false;
    thumbs.Rest(TapSeconds);
    // What it finds it tries on once, the newest over what it wears.
    const auto tiles = Sight().ItemTiles();
    const auto tile = std::ranges::find_if(tiles, [&](const SeenItemTile& each) { return isNew(each.itemGuid); });
    if (tile == tiles.end() || !thumbs.Tap(tile->button))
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

bool LegacyPlaytester::IsLosing() const
{
    return !hasLost && deeds.revivals == 0 && Sight().FirstQuestDone() && Sight().HeavyCamp();
}

bool LegacyPlaytester::LoseOnce()
{
    if (!IsLosing())
        return false;
    const std::optional<Vec3> camp = Sight().HeavyCamp();
    if (!lostFrom)
        lostFrom = Now();
    // A player who is still standing after a long while there has won, and goes back to the story.
    hasLost = Sight().PlayerIsDead() || Now() > *lostFrom + LongestLoss;
    const auto enemy = Enemy([&](const SeenEnemy& unit) { return Length(Flat(unit.position - *camp)) < CampReach; });
    enemy ? Fight(enemy->position) : (void)walk.Reach(*camp, 1);
    // Said after the fight's own word, so that a fall there tells where it came from.
    activity = "looking into the camp of a heavy";
    return true;
}

void LegacyPlaytester::FollowStory()
{
    activity = "following the story";
    if (const std::optional<Vec3> target = Sight().StepTarget()) {
        if (Sight().IsDialogStep()) {
            if (walk.Reach(*target, TalkDistance) && !TapVisible("Talk"))
                thumbs.Rest(TapSeconds);
        } else {
            Fight(*target);
        }
        return;
    }
    if (const std::optional<Vec3> giver = NextQuestGiver()) {
        if (walk.Reach(*giver, TalkDistance) && !TapVisible("Talk"))
            thumbs.Rest(TapSeconds);
        return;
    }
    // The step's enemies come back once their camp has been cleared, so it clears the rest and waits there.
    if (const std::optional<Vec3> camp = Sight().StepCamp()) {
        const auto rest =
            Enemy([&](const SeenEnemy& enemy) { return Length(Flat(enemy.position - *camp)) < CampReach; });
        if (rest)
            return Fight(rest->position);
        if (!walk.Reach(*camp, 1))
            return;
    }
    thumbs.Rest(TapSeconds);
}

void LegacyPlaytester::Fight(Vec3 place)
{
    activity = "fighting";
    if (walk.Reach(place, StrikingDistance))
        Strike();
}

void LegacyPlaytester::Strike()
{
    // A combo runs to its end; a tap in it would start it over.
    if (Sight().PlayerIsAttacking())
        return thumbs.Rest();
    std::vector<SceneObject*> buttons = Sight().ComboButtons();
    // With a crowd about it, it brings the big button's slam down on them all first.
    const auto near = [](const SeenEnemy& enemy) { return DistanceTo(enemy.position) < StrikingDistance; };
    if (std::ranges::count_if(Sight().LivingEnemies(), near) >= CrowdSize && !buttons.empty())
        std::rotate(buttons.rbegin(), buttons.rbegin() + 1, buttons.rend());
    for (SceneObject* button : buttons)
        if (thumbs.Tap(button))
            return thumbs.Rest(0.1f);
    thumbs.Rest();
}

} // namespace Vardello::LegacyBot
