#include "LegacyFightLabels.h"
#include "content/legacy/QuestGate.h"
#include "devtools/autoplay/PlayClock.h"
#include "devtools/autoplay/Thumbs.h"
#include "devtools/legacybot/LegacyPlaytester.h"
#include "devtools/legacybot/LegacySurroundings.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/Guard.h"
#include "engine/core/Tracked.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "foundation/ui/BobbingSign.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/Striker.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/models/combos/SkillHitsModel.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/StatWidget.h"
#include "legacy/ui/TargetEffectView.h"
#include "legacy/ui/quests/QuestsWindow.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/world/WorldUnitHealthBarWindow.h"
#include "legacy/units/AnimationDrivenHits.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/TrainingUnit.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/InterruptTargetComboState.h"
#include "legacy/units/states/MoveState.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/StunState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/QuestActiveStepPointerSystem.h"
#include "legacy/units/world/Npc.h"
#include "support/game/GameTest.h"

#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace Testing {

namespace {

using namespace Vardello;
namespace Scripts = ::Content::Scripts;
using Scripts::States::UnitStates;
namespace LegacySurroundings = LegacyBot::LegacySurroundings;
using Autoplay::PlayClock;
using Autoplay::Thumbs;
using Engine::Guard;
using LegacyBot::LegacyPlaytester;

/// How near an NPC the player walks before he looks for the talk bubble.
constexpr float TalkDistance = 1.8f;
constexpr float LongestWalk = 30;
/// How long a player takes over one tap, and over a line of dialogue.
constexpr float TapSeconds = 0.4f;
constexpr float ReadingSeconds = 1.5f;
constexpr int MostLines = 10;
/// How far into the first camp's ring the player walks, and how long its enemy may take to land a blow: the walk up, an
/// alert delay of at most 1.5 s and a strike, with a miss or two.
constexpr float CampReach = 2;
constexpr float StruckWithin = 10;
/// How long the second combo button's chain of three blows takes, and how often the player tries it.
constexpr float ComboSeconds = 1.5f;
constexpr int MostPresses = 4;
/// How often a new player taps the big button before he gives up on it.
constexpr int MostTaps = 10;
/// How near a punk who winds up must stand for his blow to be the one that the shield is raised against.
constexpr float WindUpDistance = 3.2f;
/// How near a heavy who winds up may stand for his blow to reach the player, the share of the bar that it takes where
/// it lands (a punk's takes a hundredth), and how often the player steps back from it.
constexpr float HeavyReach = 4.5f;
constexpr float HeavyBlow = 0.5f;
constexpr int StepsBack = 3;
/// How long a heavy's wind-up lasts at most.
constexpr float WindUpSeconds = 3;
constexpr double Minute = 60;
/// No step of the older game should keep a player longer.
constexpr double LongestStep = 10 * Minute;
constexpr float LastReadingSeconds = 30;
/// Moving less than this far with the stick pushed, the player is caught on something; a player would step aside well
/// within that many seconds.
constexpr float CaughtDistance = 0.5f;
constexpr double LongestCaught = Minute;
/// In how many frames of fights one enemy waiting his turn under the HUD is still let pass: one who steps round the
/// hero into sight may be caught by the crowd's pushes or find no clear place at all, as in a corner of the town.
constexpr int FramesPerWaitingUnderTheHud = 10;
/// Of how many blows' texts one may fade to make way for another label before it is read: a crowded fight at the
/// narrowest screen leaves about one in four without a clear place all the way up its rise.
constexpr int TextsPerOneGivenWay = 3;

/// How often the fighters have entered a state, each stay counted once however long it lasts.
class StateEntries {
public:
    using State = Scripts::States::IFsmStateBase<Scripts::Units::Unit>;

    /// Counts the state that the accessor of UnitStates gives, asked every frame: a restart makes the states anew.
    template <class TState>
    explicit StateEntries(TState& (*state)()) : state([state]() -> const State& { return state(); })
    {
    }

    /// Looks at every fighter once a frame.
    void Look()
    {
        std::set<const Scripts::Units::Unit*> now;
        for (const Scripts::Units::Unit* unit : Scripts::Utils::CharacterUnitCache::Cache().Values())
            if (unit->StateIs(state()))
                now.insert(unit);
        for (const auto* unit : now)
            count += !in.contains(unit);
        in = std::move(now);
    }
    int Count() const { return count; }

private:
    std::function<const State&()> state;
    std::set<const Scripts::Units::Unit*> in;
    int count = 0;
};

/// The coins and energy that came in and went out on the journey, by what the playtester was doing, the training that
/// a run ended at, or the energy's own slow refill; and what each shift at the kitchen paid, by the level of its
/// upgrade. This is the economy as a new player meets it.
class Ledger {
public:
    /// Looks at the wallet and the energy once a frame.
    void Look(std::string_view activity)
    {
        namespace Models = Scripts::DataModels;
        const auto* wallet = Scripts::Utils::Service<Models::CurrenciesModel>::Get();
        const auto* energy = Scripts::Utils::Service<Models::EnergyModel>::Get();
        const auto* trainings = Scripts::Utils::Service<Models::TrainingsModel>::Get();
        if (!wallet || !energy || !trainings || wallet->All().empty())
            return;
        const double coins = wallet->All().front()->Amount();
        const double points = energy->Amount();
        std::string source(activity);
        for (const auto& training : trainings->All()) {
            auto& last = progress[training->Key()];
            if (training->AllProgress() != std::exchange(last, training->AllProgress()) && seen)
                source = "training at " + training->Key();
        }
        if (seen) {
            Flow& flow = bySource[source];
            (coins > lastCoins ? flow.coinsIn : flow.coinsOut) += std::abs(coins - lastCoins);
            // A point or two at a time is the energy's own refill.
            Flow& energyFlow = points > lastEnergy && points - lastEnergy <= 2 ? bySource["the energy's refill"] : flow;
            (points > lastEnergy ? energyFlow.energyIn : energyFlow.energyOut) += std::abs(points - lastEnergy);
            if (source == "training at business_kitchen" && coins > lastCoins)
                if (const auto upgrade = KitchenUpgrade(*trainings))
                    shifts.push_back(fmt::format("{:.0f} at level {}", coins - lastCoins, upgrade->Level()));
        }
        seen = true;
        lastCoins = coins;
        lastEnergy = points;
    }

    /// Forgets the last look, which a restart makes stale.
    void Restarted() { seen = false; }

    std::string Report() const
    {
        std::string text = "coins in / out, energy in / out, by source:\n";
        for (const auto& [source, flow] : bySource)
            text += fmt::format("  {:36} {:7.0f} / {:7.0f}   {:7.0f} / {:7.0f}\n", source, flow.coinsIn, flow.coinsOut,
                                flow.energyIn, flow.energyOut);
        text += "kitchen shifts paid:";
        for (const std::string& shift : shifts)
            text += " " + shift + ";";
        return text + "\n";
    }

private:
    struct Flow {
        double coinsIn = 0, coinsOut = 0, energyIn = 0, energyOut = 0;
    };

    static std::shared_ptr<Scripts::DataModels::UpgradeModel>
    KitchenUpgrade(const Scripts::DataModels::TrainingsModel& trainings)
    {
        for (const auto& training : trainings.All())
            if (training->Key() == "business_kitchen")
                return training->Upgrade();
        return nullptr;
    }

    std::map<std::string, Flow> bySource;
    std::map<std::string, float> progress;
    std::vector<std::string> shifts;
    double lastCoins = 0, lastEnergy = 0;
    bool seen = false;
};

/// Counts each of the fighting and training mechanics of the older game as it happens: the counters of the player and
/// of the enemies, an enemy's guard blocking, parrying and breaking, the blows that the dummy takes, the reading
/// room's icons flying into the training window, the hits that an animation reports, the blows that the player meets
/// by skill hit, and the walks of enemies who lost sight of him.
class MechanicsSeen : public Tracked, public Scripts::Utils::IAnimationDrivenHitsReceiver {
public:
    MechanicsSeen() = default;
    ~MechanicsSeen() override { Scripts::Utils::AnimationDrivenHits::UnsubscribeAnimationDrivenHits(*this); }
    MechanicsSeen(const MechanicsSeen&) = delete;
    MechanicsSeen& operator=(const MechanicsSeen&) = delete;

    /// Looks at the game once a frame.
    void Look()
    {
        // The list of listeners belongs to the run, which a restart begins afresh.
        Scripts::Utils::AnimationDrivenHits::SubscribeOnAnimationDrivenHits(*this);
        ListenToThePlayer();
        LookAtCounters();
        LookAtGuards();
        LookAtTheDummy();
        LookAtTheReadingRoom();
        LookAtTheStrikers();
        moves.Look();
    }

    int playerCounters = 0, enemyCounters = 0, blocks = 0, parries = 0, breaks = 0, dummyBlows = 0, readingFlights = 0,
        drivenHits = 0;
    /// The blows that came at the player, by the key of the skill hit that threw them; one that the player countered
    /// has lost its hit by the time it is looked at, and is not counted.
    std::map<std::string, int> blowsAtThePlayer;
    /// The strikes that the enemies threw, by the key of the striker that swept for them.
    std::map<std::string, int> strikesBy;
    StateEntries moves{&UnitStates::Move};

private:
    void OnReceiveAnimationDrivenHit(Scripts::Utils::AnimationDrivenHitData) override { ++drivenHits; }

    void ListenToThePlayer()
    {
        auto* player = Scripts::Utils::Service<Scripts::Units::Player>::Get();
        if (!player || listenedTo.Get() == player)
            return;
        listenedTo = Ref<Scripts::Units::Player>(player);
        player->MeleeStance()->EventOnBeforeHit.Subscribe(*player, [this](Character* attacker, const std::string&,
                                                                          int) {
            const Scripts::Units::Unit* unit = Scripts::Utils::CharacterUnitCache::GetUnit(attacker);
            if (const auto hit =
                    unit && unit->ComboOwner().LastUsedCombo ? unit->ComboOwner().LastUsedCombo->CurrentHit() : nullptr)
                ++blowsAtThePlayer[hit->Key()];
        });
    }

    /// Each enemy's strikers of the shapes that only some strikes use, looked up once.
    void LookAtTheStrikers()
    {
        for (const Scripts::Units::Unit* unit : Scripts::Utils::CharacterUnitCache::Cache().Values()) {
            if (unit->UnitType() != Scripts::Units::Unit::UnitTypes::Enemy)
                continue;
            auto [entry, isNew] = strikers.try_emplace(unit);
            if (isNew)
                for (Melee::Striker* striker : unit->Object().FindAllInChildren<Melee::Striker>())
                    if (striker->Key() == "sweep" || striker->Key() == "shove")
                        entry->second.push_back({Ref<Melee::Striker>(striker), false});
            for (auto& [striker, collecting] : entry->second) {
                const bool now = striker && striker->Phase() == Melee::StrikerPhases::Collect;
                if (now && !collecting)
                    ++strikesBy[striker->Key()];
                collecting = now;
            }
        }
    }

    void LookAtCounters()
    {
        std::set<const Scripts::Units::Unit*> now;
        for (const Scripts::Units::Unit* unit : Scripts::Utils::CharacterUnitCache::Cache().Values())
            if (unit->StateIs(UnitStates::Attack()) && unit->ComboOwner().LastUsedCombo &&
                unit->ComboOwner().LastUsedCombo->Type() == Scripts::DataModels::ComboTypes::Defend)
                now.insert(unit);
        for (const auto* unit : now)
            if (!countering.contains(unit))
                ++(unit->UnitType() == Scripts::Units::Unit::UnitTypes::Player ? playerCounters : enemyCounters);
        countering = std::move(now);
    }

    void LookAtGuards()
    {
        for (const Scripts::Units::Unit* unit : Scripts::Utils::CharacterUnitCache::Cache().Values()) {
            if (unit->UnitType() != Scripts::Units::Unit::UnitTypes::Enemy)
                continue;
            const Guard& guard = unit->Character().Combat().Block();
            auto& [block, parry, broken] =
                guardTimes.try_emplace(unit, Guard::NoTime, Guard::NoTime, Guard::NoTime).first->second;
            blocks += guard.LastBlockTime() != std::exchange(block, guard.LastBlockTime());
            parries += guard.LastParryTime() != std::exchange(parry, guard.LastParryTime());
            breaks += guard.LastBreakTime() != std::exchange(broken, guard.LastBreakTime());
        }
    }

    void LookAtTheDummy()
    {
        for (const auto* dummy : Scenes::FindAll<Scripts::Units::TrainingUnit>()) {
            dummyBlows += dummy->Health() < dummyHealth;
            dummyHealth = dummy->Health();
        }
    }

    /// The icons in flight to the training window's stat widget while the business window runs beside it, which it
    /// does for the reading room alone.
    void LookAtTheReadingRoom()
    {
        const auto* business = Scripts::Utils::Service<::BusinessWindow>::Get();
        const auto* training = Scripts::Utils::Service<Scripts::UI::Stats::TrainingWindow>::Get();
        int flying = 0;
        if (business && business->IsActive() && training && training->IsActive())
            if (const SceneObject* parent = training->StatWidget().RectTransform().Object().Parent())
                for (const SceneObject* child : parent->Children())
                    flying += child->IsActiveInHierarchy() && child->Find<::TargetEffectView>() != nullptr;
        readingFlights += flying > 0 && iconsFlying == 0;
        iconsFlying = flying;
    }

    Ref<Scripts::Units::Player> listenedTo;
    std::set<const Scripts::Units::Unit*> countering;
    std::map<const Scripts::Units::Unit*, std::tuple<float, float, float>> guardTimes;
    std::map<const Scripts::Units::Unit*, std::vector<std::pair<Ref<Melee::Striker>, bool>>> strikers;
    double dummyHealth = 0;
    int iconsFlying = 0;
};

/// Runs a look at the game in every frame, also in those that the playtester runs within one of its acts, such as a
/// whole training.
class EveryFrame final : public Component {
public:
    std::function<void()> look;

private:
    void OnUpdate() override
    {
        if (look)
            look();
    }
};

/// The older game from an empty data folder, by the stick and taps on what is visible alone. Like every test it fails
/// on a logged error. VARDELLO_SEED tries another seed, VARDELLO_PICTURES=N takes a screenshot every N seconds, and
/// VARDELLO_LABEL_PICTURES=1 one of each case of labels in a fight's way that a failure names.
class LegacyPlaythrough : public GameTest {
protected:
    LegacyPlaythrough()
    {
        options.seed = 27;
        if (std::getenv("VARDELLO_LABEL_PICTURES"))
            fightLabels.onCaseNamed = [this](const std::string& name) { Screenshot(Sized(name)); };
    }

    /// A picture's name with the size of the screen, where the play has one of its own, so that plays at several sizes
    /// at once keep their pictures apart.
    std::string Sized(const std::string& name) const
    {
        return options.size ? fmt::format("{}-{}x{}", name, options.size->x, options.size->y) : name;
    }

    static Scripts::Units::Player& Player() { return Scripts::Utils::Service<Scripts::Units::Player>::Require(); }

    static Scripts::DataModels::QuestModel& Quest(const std::string& key)
    {
        return Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require().Get(key);
    }

    static Vec3 NpcPosition(const std::string& key)
    {
        for (const auto* npc : Scenes::FindAll<Scripts::Npcs::Npc>())
            if (npc->npcKey == key)
                return npc->Position();
        throw std::runtime_error("no NPC " + key);
    }

    /// Walks the way on foot to the spot until the player stands within the distance of it.
    void WalkTo(Vec3 spot, float distance)
    {
        const auto away = [&] { return Flat(spot - Player().Position()); };
        for (float walked = 0; Length(away()) > distance; walked += Time::Delta()) {
            if (walked > LongestWalk)
                throw std::runtime_error(fmt::format("could not walk to ({:.1f}, {:.1f})", spot.x, spot.z));
            thumbs.SteerAlongPath(Player().Position(), spot);
            ui.Run(0);
        }
        thumbs.Rest(TapSeconds);
    }

    /// From a new game, walks into the first camp's ring; false, with the reason, when the way is not found.
    testing::AssertionResult WalkIntoTheFirstCamp()
    {
        Launch("legacy");
        thumbs.Rest(1);
        const Vec3 camp = Scenes::FindAll<Scripts::Spawners::Spawner>().front()->Object().Position();
        try {
            WalkTo(camp, CampReach);
        } catch (const std::exception& error) {
            return testing::AssertionFailure() << error.what() << "; see " << Screenshot("legacy-camp").string();
        }
        return testing::AssertionSuccess();
    }

    /// Walks up to the NPC, taps the talk bubble over him and reads his lines to the end.
    void TalkTo(const std::string& npcKey)
    {
        WalkTo(NpcPosition(npcKey), TalkDistance);
        SceneObject* bubble = ui.IsVisible("Talk") ? &ui.Get("Talk") : nullptr;
        if (!thumbs.Tap(bubble))
            throw std::runtime_error("no talk bubble over " + npcKey);
        thumbs.Rest(ReadingSeconds);
        if (!ui.IsVisible("Continue"))
            throw std::runtime_error("no dialog with " + npcKey);
        for (int line = 0; line < MostLines && ui.IsVisible("Continue"); ++line) {
            thumbs.Tap(&ui.Get("Continue"));
            thumbs.Rest(ReadingSeconds);
        }
        if (ui.IsVisible("Continue"))
            throw std::runtime_error("the dialog with " + npcKey + " does not end");
    }

    /// Plays to the end, and calls back whenever the story has moved to another step.
    void PlayStory(const std::function<void()>& onNewStep = {})
    {
        if (const char* seed = std::getenv("VARDELLO_SEED"))
            options.seed = std::stoull(seed);
        Launch("legacy");
        try {
            while (!LegacySurroundings::Sight().StoryFinished()) {
                PlayStep();
                if (onNewStep)
                    onNewStep();
            }
            // The last words are read, and one who fell in the last fight gets up.
            for (float read = 0; read < LastReadingSeconds && playtester.DealWithPopup(); read += ReadingSeconds)
                Observe();
        } catch (const std::exception& error) {
            const Vec3 place = Player().Position();
            ADD_FAILURE() << fmt::format("{}, at \"{}\" while {} at ({:.1f}, {:.1f}); see {}", error.what(),
                                         LegacySurroundings::Sight().StepKey(), playtester.Activity(), place.x, place.z,
                                         Screenshot("legacy-stuck").string());
        }
        std::cout << Report();
    }

    void PlayStep()
    {
        const double deadline = clock.Now() + LongestStep;
        for (const std::string step = LegacySurroundings::Sight().StepKey();
             LegacySurroundings::Sight().StepKey() == step;) {
            if (clock.Now() > deadline)
                throw std::runtime_error("The older game is stuck");
            playtester.Act();
            Observe();
        }
    }

    void Observe()
    {
        fightLabels.Watch();
        clock.Tick();
        lowestHealth = std::min(lowestHealth, LegacySurroundings::Sight().Health());
        WatchForCatches();
        WatchTheFight();
        WatchForFalls();
        WatchTheWayToTheNextGiver();
        ledger.Look(playtester.Activity());
        if (Player().StateIs(UnitStates::Attack()))
            firstFight = std::min(firstFight, clock.Now());
        const std::string step = LegacySurroundings::Sight().StepKey();
        if (!step.empty() && (steps.empty() || steps.back().first != step))
            steps.emplace_back(step, clock.Now());
        if (pictureSeconds && clock.Now() >= nextPicture) {
            nextPicture = clock.Now() + std::stod(pictureSeconds);
            Screenshot(Sized(fmt::format("legacy_{:04.0f}_{}", clock.Now(), step)));
        }
    }

    /// How long the player has stood pushing the stick without getting anywhere, at most.
    void WatchForCatches()
    {
        const Vec3 here = Player().Position();
        if (!Player().HasInput() || Length(Flat(here - caughtAt)) > CaughtDistance) {
            caughtAt = here;
            caughtSince = clock.Now();
        }
        longestCaught = std::max(longestCaught, clock.Now() - caughtSince);
    }

    /// Notes when and where the player fell, and what the playtester was doing as he did.
    void WatchForFalls()
    {
        const bool dead = LegacySurroundings::Sight().PlayerIsDead();
        if (dead && !wasDead) {
            const std::string step = LegacySurroundings::Sight().StepKey();
            falls.push_back(fmt::format("minute {:.1f} at \"{}\" while {}", clock.Now() / Minute,
                                        step.empty() ? "between quests" : step, playtester.Activity()));
        }
        wasDead = dead;
    }

    /// Whenever no quest step has an arrow and the giver's arrow shows, it points toward someone with something to say:
    /// a quest to give, or the words that a step waits for.
    void WatchTheWayToTheNextGiver()
    {
        const auto* pointers = Scripts::Utils::Service<Scripts::Systems::QuestActiveStepPointerSystem>::Get();
        const auto* arrow = pointers ? pointers->GiverPointer() : nullptr;
        if (!arrow || !arrow->Object().IsActiveInHierarchy())
            return;
        const Vec3 here = Player().Position();
        const Vec3 way = Normalized(Flat(arrow->Object().Position() - here));
        const bool towardAGiver = std::ranges::any_of(Scenes::FindAll<Scripts::Npcs::Npc>(), [&](const auto* npc) {
            return npc->Model() && npc->Model()->CanTalk() &&
                   glm::dot(way, Normalized(Flat(npc->Position() - here))) > 0.98f;
        });
        ++(towardAGiver ? ledToAGiver : ledElsewhere);
    }

    /// Counts the blows that the player's guard parried or blocked, the times that a blow stunned him, the fighters
    /// that a kick held in a reaction, and those who shrugged off a slam and answered it.
    void WatchTheFight()
    {
        const Guard& guard = Player().Character().Combat().Block();
        for (auto [now, seen] :
             {std::pair{guard.LastBlockTime(), &lastBlock}, std::pair{guard.LastParryTime(), &lastParry}})
            if (now != Guard::NoTime && now != std::exchange(*seen, now))
                ++guardedBlows;
        const bool stunned = Player().StateIs(UnitStates::Stun());
        if (stunned && !wasStunned)
            ++stuns;
        wasStunned = stunned;
        reactions.Look();
        interrupts.Look();
        // What lasts a frame or two, such as an icon's flight, is seen by a look in every frame.
        if (!everyFrame) {
            SceneObject& object = SceneObject::CreateInactive("MechanicsSeen");
            everyFrame = Ref<EveryFrame>(&object.Add<EveryFrame>());
            everyFrame->look = [this] { mechanics.Look(); };
            object.SetActive(true);
        }
    }

    /// Over the fights played no text got in the way of another, of a bar or of the hero, no bar lay on another or
    /// stood far from its owner, and no marker lay on the hero's face; enemies waiting under the HUD were rare, and so
    /// were the texts that made way for another label before they could be read. Only what shows is held against the
    /// rest: the texts more than half opaque, the bars that have not given way.
    void ExpectFightsThatRead() const
    {
        const LegacyFightLabels::Counts& seen = fightLabels.Seen();
        std::cout << fightLabels.Report() << "\n";
        EXPECT_GT(seen.frames, 0) << "no fight was seen";
        for (const int count : {seen.textsOnTexts, seen.textsOnBars, seen.textsOnTheHero, seen.barsOnBars,
                                seen.barsAway, seen.markersOnTheHero})
            EXPECT_EQ(count, 0) << fightLabels.Report();
        EXPECT_LE(seen.waitingUnderTheHud, seen.frames / FramesPerWaitingUnderTheHud) << fightLabels.Report();
        EXPECT_GT(seen.texts, 0) << "no blow's text rose";
        EXPECT_LE(seen.textsGivenWay, seen.texts / TextsPerOneGivenWay) << fightLabels.Report();
    }

    std::string Report() const
    {
        std::string text =
            fmt::format("First fight {:.0f} s, the end {:.1f} min, lowest health {:.0f}%, longest caught {:.0f} s\n",
                        firstFight, clock.Now() / Minute, lowestHealth * 100, longestCaught);
        for (const auto& [step, from] : steps)
            text += fmt::format("{:32} from minute {:5.1f}\n", step, from / Minute);
        for (const std::string& fall : falls)
            text += "Fell at " + fall + "\n";
        const auto& done = playtester.Done();
        text += fmt::format("shields {}, guarded blows {}, stuns {}, reactions {}, interrupts {}, doctor {}, "
                            "home upgrades {}, naps {}, mini-games {}, business runs {}, readings {}, dummy rounds {}, "
                            "items {}, revivals {}, covers taken {}\n",
                            done.shieldsRaised, guardedBlows, stuns, reactions.Count(), interrupts.Count(),
                            done.doctorVisits, done.homeUpgrades, done.naps, done.miniGames, done.businessRuns,
                            done.readings, done.dummyRounds, done.itemsEquipped, done.revivals, done.coversTaken);
        text += fmt::format("counters by the player {}, by enemies {}; enemy guards blocked {}, parried {}, broke {}; "
                            "blows on the dummy {}; reading-room flights {}; animation-driven hits {}; walks to a "
                            "lost target {}\nblows at the player:",
                            mechanics.playerCounters, mechanics.enemyCounters, mechanics.blocks, mechanics.parries,
                            mechanics.breaks, mechanics.dummyBlows, mechanics.readingFlights, mechanics.drivenHits,
                            mechanics.moves.Count());
        for (const auto& [hit, count] : mechanics.blowsAtThePlayer)
            text += fmt::format(" {} {}", hit, count);
        text += "\nstrikes by striker:";
        for (const auto& [striker, count] : mechanics.strikesBy)
            text += fmt::format(" {} {}", striker, count);
        return text + "\n" + ledger.Report();
    }

    Thumbs thumbs{ui};
    LegacyPlaytester playtester{ui};
    PlayClock clock;
    double firstFight = 1e9;
    float lowestHealth = 1;
    double longestCaught = 0;
    int guardedBlows = 0, stuns = 0;
    /// Frames in which the giver's arrow pointed toward someone with something to say, and elsewhere.
    int ledToAGiver = 0, ledElsewhere = 0;
    StateEntries reactions{&UnitStates::Reaction}, interrupts{&UnitStates::InterruptTargetCombo};
    MechanicsSeen mechanics;
    Ledger ledger;
    Ref<EveryFrame> everyFrame;
    LegacyFightLabels fightLabels;

private:
    std::vector<std::pair<std::string, double>> steps;
    std::vector<std::string> falls;
    const char* pictureSeconds = std::getenv("VARDELLO_PICTURES");
    double nextPicture = 0;
    Vec3 caughtAt;
    double caughtSince = 0;
    float lastBlock = Guard::NoTime, lastParry = Guard::NoTime;
    bool wasStunned = false, wasDead = false;
};

TEST_F(LegacyPlaythrough, TheFirstQuestIsTakenFromTheSisterByStickAndTapAndOutlivesARestart)
{
    Launch("legacy");
    thumbs.Rest(1);
    ASSERT_FALSE(Quest("quest_test_kill_punk").Started());
    try {
        TalkTo("step_sister");
    } catch (const std::exception& error) {
        FAIL() << error.what() << "; see " << Screenshot("legacy-stuck").string();
    }
    EXPECT_TRUE(Quest("quest_test_kill_punk").Started());

    Relaunch();
    thumbs.Rest(1);
    EXPECT_TRUE(Quest("quest_test_kill_punk").Started());
    EXPECT_EQ(Quest("quest_test_kill_punk").StepIndex(), 0);
}

// The first camp's punk walks up to the player who stands in its ring, draws his fists and lands his blows; the
// player's combo button hurts him back.
TEST_F(LegacyPlaythrough, ACampsEnemyAndThePlayerStrikeEachOtherInTheCamp)
{
    Launch("legacy");
    thumbs.Rest(1);
    Scripts::Units::Player& player = Player();
    const Vec3 camp = Scenes::FindAll<Scripts::Spawners::Spawner>().front()->Object().Position();
    for (float walked = 0; Length(Flat(camp - player.Position())) > CampReach; walked += Time::Delta()) {
        ASSERT_LT(walked, LongestWalk) << "could not walk to the camp; see " << Screenshot("legacy-camp").string();
        thumbs.SteerAlongPath(player.Position(), camp);
    }
    thumbs.Rest(TapSeconds);
    const double whole = player.Health();
    for (float waited = 0; player.Health() == whole && waited < StruckWithin; waited += TapSeconds)
        thumbs.Rest(TapSeconds);
    EXPECT_LT(player.Health(), whole) << "no blow landed; see " << Screenshot("legacy-unstruck").string();

    const auto punks = Scenes::FindAll<Scripts::Units::Enemy>();
    const auto punk = std::ranges::find_if(punks, [](const Scripts::Units::Enemy* enemy) {
        return enemy->Object().IsActiveInHierarchy() && enemy->Model() && enemy->Model()->Key() == "punks_man1";
    });
    ASSERT_NE(punk, punks.end());
    const double punkWhole = (*punk)->Health();
    for (int press = 0; press < MostPresses && (*punk)->Health() == punkWhole; ++press) {
        ASSERT_TRUE(thumbs.Tap(&ui.Get("SlotB")));
        thumbs.Rest(ComboSeconds);
    }
    EXPECT_LT((*punk)->Health(), punkWhole) << "the combo never struck; see " << Screenshot("legacy-combo").string();
}

// A new player beside the first punks taps the big fist button again and again, as one does who does not yet know
// that it charges: the charge fills on the button, the taps meanwhile let it fill, and the slam lands on the punks.
TEST_F(LegacyPlaythrough, TapsOnTheBigFistButtonFillItsChargeOnTheButtonAndItsSlamLands)
{
    ASSERT_TRUE(WalkIntoTheFirstCamp());
    const auto punksHealth = [] {
        double health = 0;
        for (const Scripts::Units::Enemy* enemy : Scenes::FindAll<Scripts::Units::Enemy>())
            if (enemy->Object().IsActiveInHierarchy())
                health += enemy->Health();
        return health;
    };
    const double whole = punksHealth();
    bool filling = false;
    for (int tap = 0; tap < MostTaps && punksHealth() == whole; ++tap) {
        thumbs.Tap(&ui.Get("SlotA"));
        thumbs.Rest(TapSeconds);
        filling = filling || ui.IsVisible("SlotA/Charge");
    }
    EXPECT_TRUE(filling) << "the button never showed its charge filling";
    EXPECT_LT(punksHealth(), whole) << "the slam never landed; see " << Screenshot("legacy-slam").string();
}

// A new player who presses the big fist button before anyone stands in his reach is told so on the button, and the
// word is gone again before his next try.
TEST_F(LegacyPlaythrough, ThePressOfTheBigFistButtonWithNoOneInReachSaysTooFarOnTheButton)
{
    Launch("legacy");
    thumbs.Rest(1);
    ASSERT_FALSE(ui.IsVisible("SlotA/TooFar"));
    ASSERT_TRUE(thumbs.Tap(&ui.Get("SlotA")));
    thumbs.Rest(TapSeconds);
    EXPECT_TRUE(ui.IsVisible("SlotA/TooFar"))
        << "the press vanished unexplained; see " << Screenshot("legacy-too-far").string();
    thumbs.Rest(2);
    EXPECT_FALSE(ui.IsVisible("SlotA/TooFar")) << "the word outstayed its moment";
}

// The shield that the player raises as the first camp's punk winds up takes the blow: the guard parries or blocks it,
// and the player keeps his health.
TEST_F(LegacyPlaythrough, TheShieldRaisedAsAPunkWindsUpTakesHisBlow)
{
    ASSERT_TRUE(WalkIntoTheFirstCamp());
    const Guard& guard = Player().Character().Combat().Block();
    const auto defended = [&] {
        return guard.LastBlockTime() != Guard::NoTime || guard.LastParryTime() != Guard::NoTime;
    };
    const auto windingUp = [] {
        return LegacySurroundings::Enemy([](const LegacyBot::SeenEnemy& enemy) {
            return enemy.attacking && LegacySurroundings::DistanceTo(enemy.position) < WindUpDistance;
        });
    };
    double healthAtRaise = Player().Health();
    for (const float start = Time::UnscaledNow(); !defended() && Time::UnscaledNow() < start + StruckWithin;) {
        if (!guard.IsBlocking() && windingUp() && thumbs.Tap(LegacySurroundings::Sight().ShieldButton()))
            healthAtRaise = Player().Health();
        thumbs.Rest();
    }
    ASSERT_TRUE(defended()) << "no blow met the guard; see " << Screenshot("legacy-unguarded").string();
    EXPECT_GE(Player().Health(), healthAtRaise) << "the guarded blow hurt";
    EXPECT_TRUE(ui.IsVisible("LegacyMainWindow/ShieldOnHero/Parry") ||
                ui.IsVisible("LegacyMainWindow/ShieldOnHero/Block"))
        << "the hero shows how his guard met the blow; see " << Screenshot("legacy-guarded").string();
}

// A fat bruiser's blow takes most of the bar where it lands, but one who steps back as he sees him wind up is out of
// its reach when it comes down.
TEST_F(LegacyPlaythrough, OneWhoStepsBackAsAHeavyWindsUpIsOutOfHisBlowsReach)
{
    Launch("legacy");
    // The yard out, as if the story had reached it.
    for (Vardello::Content::QuestGate* gate : Scenes::FindAll<Vardello::Content::QuestGate>())
        if (gate->gated)
            gate->gated->SetActive(true);
    Scripts::Units::Enemy* bruiser = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (Scripts::Units::Enemy* enemy : Scenes::FindAll<Scripts::Units::Enemy>())
            if (enemy->Object().IsActiveInHierarchy() && enemy->Model() && enemy->Model()->Key() == "punks_fatman")
                bruiser = enemy;
        return bruiser != nullptr;
    })) << "the bruisers' yard fields no bruiser";
    Player().Character().Motion().Warp(bruiser->Position() + Vec3(CampReach, 0, 0));
    const auto windingUp = [] {
        return LegacySurroundings::Enemy([](const LegacyBot::SeenEnemy& enemy) {
            return enemy.heavy && enemy.attacking && LegacySurroundings::DistanceTo(enemy.position) < HeavyReach;
        });
    };
    for (int step = 0; step < StepsBack; ++step) {
        SCOPED_TRACE(step);
        Player().SetHealth(Player().MaxHealth());
        // Beside him, the player waits for his wind-up.
        for (const float start = Time::UnscaledNow(); !windingUp() && Time::UnscaledNow() < start + StruckWithin;)
            Length(Flat(bruiser->Position() - Player().Position())) > CampReach
                ? thumbs.SteerAlongPath(Player().Position(), bruiser->Position())
                : thumbs.Rest();
        ASSERT_TRUE(windingUp()) << "the bruiser never wound up; see " << Screenshot("legacy-bruiser").string();
        const double whole = Player().Health();
        for (const float start = Time::UnscaledNow(); Time::UnscaledNow() < start + WindUpSeconds;)
            if (const auto striker = windingUp())
                thumbs.Steer(Flat(Player().Position() - striker->position));
            else
                thumbs.Rest();
        EXPECT_GT(Player().Health(), whole * (1 - HeavyBlow)) << "his blow caught the player stepping back";
    }
}

// The journey that a new player makes, on which everything that the older game offers is tried: twenty to forty
// minutes, with the one fall of the bruisers' yard on the way, and every mechanic of its fights and trainings met on
// the way. One play serves them all, since it takes a minute.
TEST_F(LegacyPlaythrough, TheOlderGameCanBePlayedToItsEndByEverythingThatItOffersInHalfAnHourWithOneFall)
{
    options.size = Vec2i(720, 1280);
    PlayStory();

    ASSERT_TRUE(LegacySurroundings::Sight().StoryFinished());
    EXPECT_LT(firstFight, 30);
    const auto& done = playtester.Done();
    EXPECT_GT(done.shieldsRaised, 0);
    EXPECT_GT(guardedBlows, 0);
    EXPECT_GT(stuns, 0);
    EXPECT_GT(reactions.Count(), 0);
    EXPECT_GT(done.doctorVisits, 0);
    EXPECT_GT(done.homeUpgrades, 0);
    EXPECT_GT(done.naps, 0);
    EXPECT_GT(done.miniGames, 0);
    EXPECT_GT(done.businessRuns, 0);
    EXPECT_GT(done.itemsEquipped, 0);
    EXPECT_GT(done.readings, 0);
    EXPECT_GT(done.dummyRounds, 0);
    EXPECT_LT(longestCaught, LongestCaught);
    EXPECT_THAT(clock.Now(), testing::AllOf(testing::Gt(20 * Minute), testing::Lt(40 * Minute)))
        << "the story takes half an hour";
    EXPECT_EQ(done.revivals, 1) << "one fall on the way";
    EXPECT_GT(ledToAGiver, 0) << "an arrow leads to the next giver between quests";
    EXPECT_EQ(ledElsewhere, 0) << "of " << ledToAGiver + ledElsewhere;
    const auto blows = [this](const std::string& hit) {
        const auto found = mechanics.blowsAtThePlayer.find(hit);
        return found == mechanics.blowsAtThePlayer.end() ? 0 : found->second;
    };
    EXPECT_GT(mechanics.playerCounters, 0) << "the player never countered";
    EXPECT_GT(mechanics.enemyCounters, 0) << "no enemy countered";
    EXPECT_GT(mechanics.blocks, 0) << "no shield bearer blocked";
    EXPECT_GT(mechanics.parries, 0) << "no shield bearer parried";
    EXPECT_GT(mechanics.breaks, 0) << "no guard broke";
    EXPECT_GT(mechanics.dummyBlows, 0) << "the dummy took no blow";
    EXPECT_GT(mechanics.readingFlights, 0) << "no icon flew from the reading room";
    EXPECT_GT(mechanics.drivenHits, 0) << "no hit came from an animation";
    EXPECT_GT(mechanics.strikesBy["sweep"], 0) << "no enemy swept with the capsule on his shin";
    EXPECT_GT(mechanics.strikesBy["shove"], 0) << "no enemy shoved with the rectangle ahead of him";
    EXPECT_GT(blows("hit_throw"), 0) << "no throw came at the player";
    EXPECT_GT(mechanics.moves.Count(), 0) << "no enemy walked to a target it had lost";
    ExpectFightsThatRead();
}

/// The other screens that players use, on which the whole journey's fights are played again: on a phone's they are
/// measured in the play above.
class LegacyFightsOnTheScreen : public LegacyPlaythrough, public testing::WithParamInterface<Vec2i> {};

// From the docks to the last camp, every fight reads with nothing in its way, frame by frame.
TEST_P(LegacyFightsOnTheScreen, TheJourneysFightsReadFrameByFrame)
{
    options.size = GetParam();
    PlayStory();

    ASSERT_TRUE(LegacySurroundings::Sight().StoryFinished());
    ExpectFightsThatRead();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LegacyFightsOnTheScreen, testing::Values(Vec2i(960, 1280), Vec2i(1920, 1080)),
                         [](const testing::TestParamInfo<Vec2i>& size) {
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

TEST_F(LegacyPlaythrough, TheOlderGameSurvivesARestartAtEveryStep)
{
    PlayStory([this] {
        Relaunch();
        playtester.Restarted();
        ledger.Restarted();
    });

    EXPECT_TRUE(LegacySurroundings::Sight().StoryFinished());
    // Coming back, the player takes up the story where he left it rather than walking into a wall.
    EXPECT_LT(longestCaught, LongestCaught);
}

// A new player beside the first punks taps the big fist button whenever it is ready, for as long as half a minute:
// every slam that puts the button on its cooldown comes down on a punk, and one that could only hit the air is refused
// with "Too far" on the button instead. The slam's area stays where the hero stands as it charges, so a hero who
// leapt at a punk two metres off brought it down on the ground behind him.
TEST_F(LegacyPlaythrough, EverySlamOfTheBigFistButtonThatGoesOnItsCooldownComesDownOnAPunk)
{
    ASSERT_TRUE(WalkIntoTheFirstCamp());
    Scripts::Units::Player& player = Player();
    const auto& combos = player.ComboOwner().Combos();
    const auto slam =
        std::ranges::find_if(combos, [](const auto& combo) { return combo->ComboKey() == "combo_hand_charge_splash"; });
    ASSERT_NE(slam, combos.end());
    int blowsOnPunks = 0;
    std::set<const Scripts::Units::Enemy*> heard;
    const auto listenToThePunks = [&] {
        for (const Scripts::Units::Enemy* enemy : Scenes::FindAll<Scripts::Units::Enemy>())
            if (heard.insert(enemy).second)
                enemy->MeleeStance()->EventOnBeforeHit.Subscribe(player,
                                                                 [&](Character* attacker, const std::string&, int) {
                                                                     blowsOnPunks += attacker == &player.Character();
                                                                 });
    };
    constexpr float TappingSeconds = 30;
    int slams = 0, slamsOnTheAir = 0, blowsAtTheLastCooldown = 0;
    bool wasCooling = false;
    for (float tapped = 0; tapped < TappingSeconds; tapped += TapSeconds) {
        listenToThePunks();
        thumbs.Tap(&ui.Get("SlotA"));
        for (float waited = 0; waited < TapSeconds; waited += Time::Delta()) {
            thumbs.Rest(0);
            const bool cooling = (*slam)->Cooldown() > 0;
            if (cooling && !wasCooling) {
                ++slams;
                slamsOnTheAir += blowsOnPunks == blowsAtTheLastCooldown;
                blowsAtTheLastCooldown = blowsOnPunks;
            }
            wasCooling = cooling;
        }
    }
    EXPECT_GE(slams, 3) << "the button hardly ever slammed; see " << Screenshot("legacy-slams").string();
    EXPECT_EQ(slamsOnTheAir, 0) << "of " << slams << " slams that went on their cooldown";
}

class LegacyFirstFight : public LegacyPlaythrough, public testing::WithParamInterface<std::uint64_t> {};

// A new player's first fight, played by his thumbs alone at the narrowest size: he taps the big fist button mostly
// and the others now and then, and walks up to the nearest punk who stands beyond his arm. The punks come in and
// strike, his buttons reach them, no long stretch goes by without a blow while he stands among them, and every slam
// that goes on its cooldown lands, until both lie down. Badly hurt punks once all waited on the ring, out of his reach,
// until they walked home; each start of the random numbers plays a fight of its own.
TEST_P(LegacyFirstFight, TheFirstPunksFightPlayedByTapsEndsWithBlowsBothWays)
{
    options.size = Vec2i(720, 1280);
    options.seed = GetParam();
    ASSERT_TRUE(WalkIntoTheFirstCamp());
    Scripts::Units::Player& player = Player();
    const auto livingPunks = [] {
        std::vector<const Scripts::Units::Enemy*> living;
        for (const Scripts::Units::Enemy* enemy : Scenes::FindAll<Scripts::Units::Enemy>())
            if (enemy->Object().IsActiveInHierarchy() && !enemy->IsDead())
                living.push_back(enemy);
        return living;
    };
    const auto punksHealth = [&] {
        double health = 0;
        for (const Scripts::Units::Enemy* enemy : livingPunks())
            health += enemy->Health();
        return health;
    };
    // The distance to the nearest living punk; none when all lie down.
    const auto nearestPunk = [&]() -> std::optional<std::pair<float, Vec3>> {
        std::optional<std::pair<float, Vec3>> nearest;
        for (const Scripts::Units::Enemy* enemy : livingPunks())
            if (const float away = Length(Flat(enemy->Position() - player.Position()));
                !nearest || away < nearest->first)
                nearest = {away, enemy->Position()};
        return nearest;
    };
    const auto& combos = player.ComboOwner().Combos();
    const auto slam =
        std::ranges::find_if(combos, [](const auto& combo) { return combo->ComboKey() == "combo_hand_charge_splash"; });
    ASSERT_NE(slam, combos.end());
    constexpr float FightSeconds = 60, ArmsLength = 1.5f, AmongThem = 4, LongestLull = 10;
    constexpr std::array buttons{"SlotA", "SlotA", "SlotB", "SlotA", "SlotA", "SlotC", "SlotA", "SlotA", "SlotD"};
    const double heroWhole = player.Health();
    double heroHealth = heroWhole, punks = punksHealth(), punksAtTheLastSlam = punks;
    float lull = 0, longestLull = 0, fought = 0;
    int refusedAtArmsLength = 0, slamsOnTheAir = 0;
    bool wasCooling = false;
    for (std::size_t tap = 0; fought < FightSeconds && nearestPunk(); ++tap) {
        const float start = Time::UnscaledNow();
        if (const std::string button = buttons[tap % buttons.size()]; nearestPunk()->first > ArmsLength) {
            thumbs.SteerAlongPath(player.Position(), nearestPunk()->second);
        } else if (ui.IsVisible(button)) {
            thumbs.Tap(&ui.Get(button));
            const auto struck = nearestPunk();
            refusedAtArmsLength += ui.IsVisible(button + "/TooFar") && struck && struck->first < ArmsLength;
            thumbs.Rest(TapSeconds);
        }
        thumbs.Rest(0);
        if (const bool cooling = (*slam)->Cooldown() > 0; cooling != wasCooling) {
            // A slam whose cooldown starts with every punk as whole as when the last one ended hit only the air.
            slamsOnTheAir += cooling && punksHealth() == punksAtTheLastSlam && livingPunks().size() > 0;
            punksAtTheLastSlam = punksHealth();
            wasCooling = cooling;
        }
        const float spent = Time::UnscaledNow() - start;
        fought += spent;
        const bool blow = player.Health() != heroHealth || punksHealth() != punks;
        heroHealth = player.Health();
        punks = punksHealth();
        const auto near = nearestPunk();
        lull = blow || !near || near->first > AmongThem ? 0 : lull + spent;
        longestLull = std::max(longestLull, lull);
    }
    EXPECT_FALSE(nearestPunk()) << "the fight never ended; see " << Screenshot("legacy-first-fight").string();
    EXPECT_LT(player.Health(), heroWhole) << "no punk ever struck the hero";
    EXPECT_LT(longestLull, LongestLull) << "seconds without a blow among the punks";
    EXPECT_EQ(refusedAtArmsLength, 0) << "presses said \"Too far\" with a punk at arm's length";
    EXPECT_EQ(slamsOnTheAir, 0) << "slams went on their cooldown without a blow on a punk";
}

INSTANTIATE_TEST_SUITE_P(Seeds, LegacyFirstFight, testing::Range<std::uint64_t>(1, 9));

/// The box on the screen, in pixels, around what the object draws as it stands now.
Rect DrawnOnScreen(const SceneObject& object)
{
    const Camera& camera = *Camera::Main();
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const Renderer* renderer : object.FindAllInChildren<Renderer>()) {
        const Bounds box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec2 onScreen(camera.WorldToScreenPoint(box.center + box.extents * side));
            least = glm::min(least, onScreen);
            most = glm::max(most, onScreen);
        }
    }
    return Rect::FromMinMax(least, most);
}

class LegacyTalkOnTheScreen : public LegacyPlaythrough, public testing::WithParamInterface<Vec2i> {};

// A new player starts beside the sister, who offers the first quest: on each of the players' screens her talk bubble
// leaves her "!" in sight over the whole of its bob, rather than hide the sign that tells him whom to talk to, and
// stands by it, clear of the hero's own bar, so that it reads as hers.
TEST_P(LegacyTalkOnTheScreen, TheSistersTalkBubbleLeavesHerQuestSignInSight)
{
    options.size = GetParam();
    Launch("legacy");
    thumbs.Rest(1);
    const auto npcs = Scenes::FindAll<Scripts::Npcs::Npc>();
    const auto sister = std::ranges::find_if(npcs, [](const auto* npc) { return npc->npcKey == "step_sister"; });
    ASSERT_NE(sister, npcs.end());
    ASSERT_TRUE((*sister)->QuestSign && (*sister)->QuestSign->IsActiveInHierarchy());
    ASSERT_TRUE(ui.IsVisible("Talk"));
    const auto& bars = Scripts::Utils::Service<Scripts::UI::New::Unit::WorldUnitHealthBarWindow>::Require();
    int framesHidden = 0, framesByTheHerosBar = 0;
    for (float watched = 0; watched < 2 * BobbingSign::BOUNCE_SPEED; watched += Time::Delta()) {
        thumbs.Rest(0);
        const Rect bubble = ui.Get("Talk").Get<RectTransform>().ScreenRect(),
                   sign = DrawnOnScreen(*(*sister)->QuestSign);
        framesHidden += bubble.Overlaps(sign);
        // On the hero's bar, or nearer to it than to her sign, the bubble reads as his.
        if (const RectTransform* bar = bars.PlayerBar()) {
            const Rect his = bar->ScreenRect();
            framesByTheHerosBar += bubble.Overlaps(his) ||
                                   Length(bubble.Center() - his.Center()) < Length(bubble.Center() - sign.Center());
        }
    }
    EXPECT_EQ(framesHidden, 0) << "see " << Screenshot("legacy-talk-over-sign").string();
    EXPECT_EQ(framesByTheHerosBar, 0) << "see " << Screenshot("legacy-talk-by-the-heros-bar").string();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LegacyTalkOnTheScreen,
                         testing::Values(Vec2i(720, 1280), Vec2i(960, 1280), Vec2i(1920, 1080)),
                         [](const testing::TestParamInfo<Vec2i>& size) {
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

// A new player taps Quests before he has one: the log does not open, and the button says why beside it for a moment;
// once the sister has given him the first, the same tap opens the log.
TEST_F(LegacyPlaythrough, TheQuestsButtonSaysThatThereIsNoQuestYetUntilTheFirstIsTaken)
{
    Launch("legacy");
    thumbs.Rest(1);
    const auto& log = Scripts::Utils::Service<Scripts::UI::New::Quests::QuestsWindow>::Require();
    ASSERT_TRUE(thumbs.Tap(&ui.Get("Quests")));
    thumbs.Rest(TapSeconds);
    EXPECT_FALSE(log.IsOpen());
    EXPECT_TRUE(ui.IsVisible("Quests/Refusal"))
        << "the tap went unanswered; see " << Screenshot("legacy-no-quests").string();
    thumbs.Rest(2);
    EXPECT_FALSE(ui.IsVisible("Quests/Refusal")) << "the note outstayed its moment";

    TalkTo("step_sister");
    ASSERT_TRUE(thumbs.Tap(&ui.Get("Quests")));
    thumbs.Rest(TapSeconds);
    EXPECT_TRUE(log.IsOpen());
    EXPECT_FALSE(ui.IsVisible("Quests/Refusal"));
}

} // namespace

} // namespace Testing
