#include "OlderGame.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/CombatTargets.h"
#include "engine/input/Inputs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/GameData.h"
#include "legacy/core/UserDataService.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/UnitStates.h"

namespace Vardello {

namespace {

namespace Scripts = ::Content::Scripts;
using Scripts::Spawners::Spawner;

/// The scene's enemy kinds, which a camp of the benchmarks takes in turn.
constexpr std::array EnemyKinds{"punks_man1",   "punks_man2",    "punks_girl",
                                "punks_fatman", "syndicate_man", "syndicate_strongman"};
/// The share of a stick's push below which a thumb leaves an axis alone.
constexpr float AxisThreshold = 0.38f;
/// How near his target a player walks before he taps, so that his fists reach it.
constexpr float CloseIn = 1.2f;
/// Seconds between a quick thumb's taps: most combos take a tap for each of their hits.
constexpr float TapPeriod = 0.2f;
/// Game seconds that Play gives a camp, the walk there included.
constexpr float LongestStay = 60;

} // namespace

OlderGame::OlderGame(BenchRun& run) : run(run)
{
    run.Launch("legacy");
    run.RunFor(1);
    Player().ComboOwner().SetIsFreeManaCost(true);
    Player().EventOnUnitTakeDamage.Subscribe(counting, [this](auto&) { ++playerHits; });
    // Every enemy of every camp counts, the scene's own and those that a camp spawns later or again from its pool.
    for (Scripts::Units::Unit* unit : Scripts::Utils::CharacterUnitCache::Cache().Values())
        CountHitsOn(*unit);
    Scripts::Utils::CharacterUnitCache::OnUnitRegister().Subscribe(
        counting, [this](Scripts::Units::Unit& unit) { CountHitsOn(unit); });
}

void OlderGame::CountHitsOn(Scripts::Units::Unit& unit)
{
    if (unit.UnitType() != Scripts::Units::Unit::UnitTypes::Enemy)
        return;
    // A pooled enemy registers again at each spawn, and is counted once.
    unit.EventOnUnitTakeDamage.Unsubscribe(counting);
    unit.EventOnUnitTakeDamage.Subscribe(counting, [this](auto&) { ++enemyHits; });
}

Scripts::Units::Player& OlderGame::Player()
{
    return Scripts::Utils::Service<Scripts::Units::Player>::Require();
}

void OlderGame::WarpTo(Vec3 spot)
{
    Player().Character().Motion().Warp(spot);
}

Spawner& OlderGame::AddCamp(int enemies, Vec3 spot, Toughness toughness)
{
    SceneObject& object = SceneObject::CreateInactive(fmt::format("Bench Camp {}", campsMade));
    object.SetPosition(spot);
    auto& camp = object.Add<Spawner>();
    camp.guid = fmt::format("bench-camp-{}", campsMade++);
    for (int i = 0; i < enemies; ++i)
        ++camp.unitsToSpawn[EnemyKinds[i % EnemyKinds.size()]];
    camp.fightRadius = 7;
    camp.spawnRadius = 4;
    camp.refreshRate = 5;
    camp.dropKey = "drop_punk";
    camp.units = object.AddChild("Units");
    object.SetActive(true);
    camps.emplace_back(camp, toughness);
    WarpTo(spot);
    return camp;
}

void OlderGame::AwaitSpawn(const Spawner& camp)
{
    const auto spawned = [&] {
        return camp.AliveEnemiesCount() == camp.CalculateMaxEnemies() &&
               std::ranges::none_of(camp.AliveEnemies(), [](const auto& enemy) {
                   return !enemy || enemy->StateIs(Scripts::States::UnitStates::Spawn());
               });
    };
    for (int frame = 0; frame < 600 && !spawned(); ++frame)
        run.runtime.Step();
    if (!spawned())
        throw std::runtime_error("the camp did not fill");
}

void OlderGame::KeepAlive()
{
    Scripts::Units::Player& player = Player();
    if (player.Health() < player.MaxHealth() * 0.8)
        player.SetHealth(player.MaxHealth());
    for (const auto& [camp, toughness] : camps)
        if (camp)
            for (const auto& enemy : camp->AliveEnemies())
                if (enemy && !enemy->IsDead())
                    Tend(*enemy, toughness);
}

void OlderGame::Tend(Scripts::Units::Enemy& enemy, Toughness toughness)
{
    if (toughness == Toughness::Fragile)
        enemy.SetHealth(std::min(enemy.Health(), 1.0));
    else if (enemy.Health() < enemy.MaxHealth() * 0.5)
        enemy.SetHealth(enemy.MaxHealth());
}

void OlderGame::Fight()
{
    KeepAlive();
    Scripts::Units::Player& player = Player();
    // Out of reach of his target, he walks up to it first; one who has lost sight of every foe goes back to his camp.
    if (const std::optional<Vec3> foe = Foe())
        if (Steer(*foe, std::min(static_cast<float>(player.parameters.attackDistance), CloseIn)))
            return;
    Stand();
    // A tap while his own move plays would start it over: a second tap drops a charge before it lets go.
    if (Time::Now() < nextTap || IsBusy(player))
        return;
    nextTap = Time::Now() + TapPeriod;
    // As a thumb that runs along the buttons: the first combo that may attack starts.
    for (const auto& combo : player.ComboOwner().Combos()) {
        if (player.StateIs(Scripts::States::UnitStates::Attack()))
            break;
        player.ComboOwner().TryManualAttack(combo);
    }
}

std::optional<Vec3> OlderGame::Foe() const
{
    if (const SceneObject* target = Player().Character().Combat().Targets().Primary())
        return target->Position();
    std::optional<Vec3> nearest;
    const Vec3 here = Player().Position();
    const auto distance = [&](Vec3 spot) { return Length(Flat(spot - here)); };
    for (const auto& [camp, toughness] : camps)
        if (camp)
            for (const auto& enemy : camp->AliveEnemies())
                if (enemy && !enemy->IsDead() && (!nearest || distance(enemy->Position()) < distance(*nearest)))
                    nearest = enemy->Position();
    return nearest;
}

bool OlderGame::IsBusy(const Scripts::Units::Player& player)
{
    // A combo that takes a tap for each hit leaves the attack state at once, while its stance still plays the hit.
    const Melee::MeleeStance* stance = player.MeleeStance();
    return player.StateIs(Scripts::States::UnitStates::Attack()) ||
           (stance && stance->CurrentPhase() != Melee::MeleePhase::None);
}

void OlderGame::FinishTarget()
{
    Scripts::Units::Player& player = Player();
    const SceneObject* target = player.Character().Combat().Targets().Primary();
    auto* enemy = target ? target->Find<Scripts::Units::Enemy>() : nullptr;
    if (enemy && !enemy->IsDead() && !enemy->StateIs(Scripts::States::UnitStates::Spawn()))
        enemy->ApplyDamage(enemy->MaxHealth(), 1, Scripts::Units::Unit::AttackTypes::Melee, &player,
                           Normalized(Flat(enemy->Position() - player.Position())), false);
}

bool OlderGame::WalkToward(Vec3 spot)
{
    KeepAlive();
    return Steer(spot, 1);
}

bool OlderGame::Steer(Vec3 spot, float reach)
{
    const Vec3 away = Flat(spot - Player().Position());
    if (Length(away) < reach) {
        Stand();
        return false;
    }
    const Camera* camera = Camera::Main();
    const Vec3 forward = camera ? Normalized(Flat(camera->Object().Forward())) : Axis::Forward;
    const Vec3 right = camera ? Normalized(Flat(camera->Object().Right())) : Axis::Right;
    const Vec3 direction = Normalized(away);
    const float ahead = glm::dot(direction, forward), aside = glm::dot(direction, right);
    Press(Key::W, ahead > AxisThreshold);
    Press(Key::S, ahead < -AxisThreshold);
    Press(Key::D, aside > AxisThreshold);
    Press(Key::A, aside < -AxisThreshold);
    return true;
}

void OlderGame::Stand()
{
    for (const Key key : {Key::W, Key::S, Key::D, Key::A})
        Press(key, false);
}

void OlderGame::Browse()
{
    KeepAlive();
    Stand();
}

void OlderGame::Press(Key key, bool down)
{
    if (held[key] == down)
        return;
    held[key] = down;
    Inputs::Push(KeyEvent{key, down});
}

const Scripts::DataModels::BaseUserData& OlderGame::UserData()
{
    using Service = Scripts::Data::Scripts::UserData::UserDataService<Scripts::DataModels::GameData>;
    return *dynamic_cast<Service&>(Scripts::Utils::Service<Scripts::DataModels::IUserDataService>::Require())
                .UserData();
}

void OlderGame::Play()
{
    const std::vector<Spawner*> route = Camps();
    Spawner& camp = *route.at(nextCamp % route.size());
    const int living = camp.AliveEnemiesCount();
    kills += std::max(0, campLiving - living);
    campLiving = living;
    const bool inside = camp.IsUnitInsideSpawner(Player(), false);
    const bool done = (inside && living == 0) || Time::Now() - campSince > LongestStay;
    if (done) {
        // A camp refills by the wall clock, which a run faster than real time outpaces: it is told to refill at once.
        if (living == 0)
            camp.ResetByCheat();
        ++nextCamp;
        campSince = Time::Now();
        campLiving = 0;
        return;
    }
    if (inside)
        Fight();
    else
        WalkToward(camp.Object().Position());
}

void OlderGame::PlayFor(double seconds)
{
    for (int frame = RoundToInt(seconds / Runtime::FrameSeconds); frame > 0; --frame) {
        Play();
        run.runtime.Step();
    }
}

std::vector<Spawner*> OlderGame::Camps()
{
    return Scenes::FindAll<Spawner>();
}

} // namespace Vardello
