#include "playthrough/Playtester.h"

#include "combat/units/Spawner.h"
#include "combat/units/UnitCache.h"
#include "economy/potions/HealthPotion.h"
#include "foundation/util/NavMeshUtils.h"
#include "playthrough/Menus.h"
#include "playthrough/Surroundings.h"
#include "ui/hud/hud/HudWindow.h"
#include "world/interaction/InteractionSystem.h"
#include "world/quests/zones/QuestStepZone.h"

namespace Testing {

using namespace Surroundings;

namespace {

constexpr float StrikingDistance = 3.2f;
constexpr float SafeDistance = 7;
/// What it wants to have before a boss or a timed fight.
constexpr float ReadyHealth = 0.7f;
constexpr float ComboCheckSeconds = 30;
/// No menu is opened so soon after a fight: a fallen boss starts a show.
constexpr float CalmSeconds = 3;

UI::HudWindow& Hud()
{
    return Service<UI::HudWindow>::Require();
}

bool IsThreatened()
{
    return Enemy(
        [](const EnemyController& enemy) { return enemy.AggroTarget() && DistanceTo(enemy.Object()) < SafeDistance; });
}

bool IsAgainstTheClock()
{
    const Quests::RuntimeQuestStep* step = CurrentStep();
    return step && (step->TimerStarted() || step->IsPreparing());
}

bool IsBigFightNext()
{
    const Quests::RuntimeQuestStep* step = CurrentStep();
    const SceneObject* target = step ? step->TargetLocator() : nullptr;
    return target && (step->HasTimeLimit() || target->Find<Spawner>());
}

/// A fight that it does not walk away from: the enemy would heal, or the attempt fail.
bool IsCommitted()
{
    if (IsAgainstTheClock())
        return true;
    const Spawner* lair = IsBigFightNext() ? CurrentStep()->TargetLocator()->Find<Spawner>() : nullptr;
    return lair && Enemy([lair](const EnemyController& enemy) {
               return enemy.GetSpawner() == lair && enemy.Hp() < enemy.hpMax.Value();
           });
}

/// The camp of the accepted enemies whose group is the weakest, or null.
const Spawner* WeakestCamp(const std::function<bool(const EnemyController&)>& accepts)
{
    const auto strength = [](const Spawner& camp) {
        return camp.enemyParams.hpMax * camp.enemyParams.attackDamage * static_cast<float>(camp.maxAlive);
    };
    const Spawner* weakest = nullptr;
    for (Unit* unit : UnitCache::Instance().Values()) {
        const auto* enemy = dynamic_cast<const EnemyController*>(unit);
        if (enemy && enemy->CanBeTargeted() && accepts(*enemy) &&
            (!weakest || strength(*enemy->GetSpawner()) < strength(*weakest)))
            weakest = enemy->GetSpawner();
    }
    return weakest;
}

/// Whether the enemy comes after the player wherever he leads: one beyond its leash gives up the chase, even while it
/// still marks him, and stands where it was thrown.
bool Follows(const EnemyController& enemy)
{
    const Spawner* home = enemy.GetSpawner();
    const bool isOffLeash =
        home && Distance(enemy.Object().Position(), home->Position()) > home->enemyParams.returnToSpawnerRadius;
    return enemy.AggroTarget() == &Player() && !isOffLeash;
}

} // namespace

PlayStyle NewcomerStyle()
{
    const Autoplay::AutoplayTuning newcomer = Autoplay::NewcomerPace();
    return {.potionHealth = newcomer.healThreshold,
            .retreatHealth = 0,
            .reactionSec = newcomer.reactionSec,
            .firstSlotOnly = newcomer.plainCombos,
            .farmsWeakestCamp = true,
            .fightsBack = true};
}

void Playtester::Act()
{
    NoteDefeat();
    if (Menus::DealWithPopup(thumbs) || DrinkPotion())
        return;
    if (Player().IsPlayingCombo())
        lastComboTime = Time::Now();
    if (!Player().IsAlive() || Player().IsMovementBlocked() || Player().IsPlayingCombo())
        return thumbs.Rest();
    if (IsCommitted())
        return FollowStory();
    if (style.fightsBack && FightBack())
        return;
    if (Recover() || ImproveCombos() || TrainIfFull())
        return;
    owedWorkouts > 0 ? Farm() : FollowStory();
}

void Playtester::NoteRestart()
{
    // Every time that it kept reads on the new clock as far ahead, and would hold back its taps until then.
    nextComboCheck = calmFrom = 0;
    lastComboTime = -1e9f;
}

void Playtester::NoteDefeat()
{
    if (std::exchange(wasAlive, Player().IsAlive()) && !wasAlive)
        owedWorkouts = 2;
}

bool Playtester::DrinkPotion()
{
    return Health() < style.potionHealth && Player().IsAlive() && !Player().healthPotion->IsHealing() &&
           Player().healthPotion->Charges() > 0 && thumbs.Tap(&Hud().healthPotionRoot->Object());
}

bool Playtester::Recover()
{
    const float wanted = isRecovering ? 0.95f : IsBigFightNext() ? ReadyHealth : style.retreatHealth;
    const bool wasRecovering = std::exchange(isRecovering, Health() < wanted);
    if (isRecovering && (!wasRecovering || !campfire))
        campfire = Campfire();
    if (!isRecovering || !campfire)
        return false;

    activity = "recovering";
    DistanceTo(*campfire) > 2.2f ? WalkTo(campfire->Position()) : thumbs.Rest();
    return true;
}

bool Playtester::ImproveCombos()
{
    const Combat::RuntimeCombo* required = RequiredCombo();
    if (required && !required->IsEquipped())
        nextComboCheck = 0;
    if (Time::Now() < nextComboCheck || Time::Now() < calmFrom || IsThreatened())
        return false;
    nextComboCheck = Time::Now() + ComboCheckSeconds;
    if (!Menus::CanImproveCombos())
        return false;
    activity = "improving combos";
    Menus::ImproveCombos(thumbs);
    return true;
}

bool Playtester::TrainIfFull()
{
    if (!gym && Player().IsEnergyFull())
        gym = Station()->Object();
    if (gym)
        Train(*gym);
    return Player().IsEnergyFull() || gym;
}

void Playtester::Train(SceneObject& station)
{
    activity = "training";
    if (!Use(station))
        return;
    Menus::Train(thumbs, station.Get<SlotTrainer::SlotTrainerStation>());
    gym = nullptr;
    owedWorkouts = std::max(0, owedWorkouts - 1);
}

void Playtester::FollowStory()
{
    activity = "following the story";
    const Quests::RuntimeQuestStep* step = CurrentStep();
    SceneObject* target = step ? step->TargetLocator() : QuestGiver();
    if (!target)
        return thumbs.Rest();

    if (const auto* enemy = target->Find<EnemyController>()) {
        Fight(*enemy);
    } else if (const auto* spawner = target->Find<Spawner>()) {
        enemy = Enemy([spawner](const EnemyController& other) { return other.GetSpawner() == spawner; });
        enemy ? Fight(*enemy) : thumbs.Rest();
    } else if (const auto* zone = target->Find<Quests::Zones::QuestStepZone>()) {
        // Stepping out of the ring can fail the step, so those outside are left to come in.
        enemy = Enemy([zone](const EnemyController& other) { return zone->IsInside(other.Object().Position()); });
        if (enemy)
            Fight(*enemy);
        else if (Enemy([](const EnemyController& other) { return DistanceTo(other.Object()) < StrikingDistance; }) &&
                 DistanceTo(*target) < StrikingDistance)
            Strike();
        else
            DistanceTo(*target) > 1.5f ? WalkTo(target->Position()) : thumbs.Rest();
    } else if (const auto* station = target->Find<SlotTrainer::SlotTrainerStation>()) {
        const float needed = step->RequiredToComplete() * station->EnergyConsume();
        Player().CanSpendEnergy(needed) || Player().IsEnergyFull() ? Train(*target) : Farm();
    } else {
        Use(*target);
    }
}

bool Playtester::FightBack()
{
    const EnemyController* assailant = Enemy([](const EnemyController& enemy) {
        return enemy.AggroTarget() == &Player() && DistanceTo(enemy.Object()) < StrikingDistance;
    });
    if (assailant) {
        activity = "fighting back";
        Fight(*assailant);
    }
    return assailant;
}

void Playtester::Farm()
{
    activity = "farming";
    // Those of the district whose gym it is working for, unless it has just been thrown back home.
    const Quests::RuntimeQuestStep* step = CurrentStep();
    const SceneObject* goal = step ? step->TargetLocator() : QuestGiver();
    const auto isFarmable = [goal](const EnemyController& enemy) {
        const Spawner* home = enemy.GetSpawner();
        return home && !home->stopSpawningAfterCleared && enemy.Definition()->rank == Units::UnitRank::Common &&
               home->maxAlive > 1 && (!goal || Distance(home->Object().Position(), goal->Position()) < 45);
    };
    const Spawner* camp = style.farmsWeakestCamp ? WeakestCamp(isFarmable) : nullptr;
    const EnemyController* prey =
        Enemy([&](const EnemyController& enemy) { return isFarmable(enemy) && (!camp || enemy.GetSpawner() == camp); });
    prey ? Fight(*prey) : thumbs.Rest();
}

bool Playtester::Use(SceneObject& object)
{
    const auto& interactions = Service<Interaction::InteractionSystem>::Require();
    if (interactions.HasInteraction() && interactions.Current().source &&
        interactions.Current().source->IsInside(object)) {
        thumbs.Rest();
        if (thumbs.Tap(&Hud().interactionSlotRoot->Object()))
            return true;
    }
    WalkTo(object.Position());
    return false;
}

void Playtester::Fight(const EnemyController& enemy)
{
    // A fire heals the enemies too, and faster: the fight is led away from it, if the enemy follows. One that has let
    // go of the player, and heals there, or one that cannot follow, is met where it stands.
    isLeavingFire = campfire && Follows(enemy) && DistanceTo(*campfire) < (isLeavingFire ? 8 : 4);
    if (isLeavingFire && enemy.GetSpawner() && DistanceTo(enemy.GetSpawner()->Object()) > 1)
        return WalkTo(enemy.GetSpawner()->Object().Position());

    const Vec3 place = enemy.Object().Position();
    const bool isInSight = enemy.IgnoreLineOfSight() || NavMeshLos::HasLineOfSight(Player().Position(), place);
    if (isInSight && DistanceTo(enemy.Object()) < StrikingDistance)
        Strike();
    else
        WalkTo(place);
}

void Playtester::Strike()
{
    calmFrom = Time::Now() + CalmSeconds;
    thumbs.Rest();
    if (Time::Now() - lastComboTime < style.reactionSec)
        return;
    const int highestSlot = style.firstSlotOnly ? 0 : Combat::PlayerComboSlots::MAX_SLOTS - 1;
    const Combat::RuntimeCombo* required = RequiredCombo();
    for (int slot = Combat::PlayerComboSlots::MAX_SLOTS - 1; slot >= 0; --slot) {
        const Combat::RuntimeCombo* combo = Player().combos.ComboInSlot(slot);
        // Even a newcomer presses the one that the quest names.
        if (slot > highestSlot && combo != required)
            continue;
        if (combo && combo->Ready() && thumbs.Tap(&Hud().slots.GetRoot(slot).Object()))
            return;
    }
}

void Playtester::WalkTo(Vec3 place)
{
    thumbs.SteerAlongPath(Player().Position(), place);
}

} // namespace Testing
