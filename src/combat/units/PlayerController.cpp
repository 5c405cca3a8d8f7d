/*
 * Runs the player's fighter: it loads saved progress, drives the controls each frame, and answers
 * questions about targets, speed and power. OnCreate sets up what other code may look up early,
 * and OnStart then loads combos, position, stats and hit points in an order that matters. During
 * play, position and hit points are only noted in their savables; FlushState is called for them on
 * pause and on quit. Walking goes through ChangePosition, which also fills the position log.
 */
#include "combat/units/PlayerController.h"

#include "combat/Balance/Balance.h"
#include "combat/combos/AnimComboController.h"
#include "combat/states/UnitStates.h"
#include "combat/units/EnemyController.h"
#include "combat/units/IPersonalSpace.h"
#include "combat/units/IncomingHit.h"
#include "combat/units/RespawnPoint.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitKinds.h"
#include "economy/potions/HealthPotion.h"
#include "economy/potions/PotionBalance.h"
#include "economy/upgrades/UpgradableStatModifier.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/animation/Animator.h"
#include "engine/input/Inputs.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/services/EnumNames.h"
#include "foundation/util/NavMeshUtils.h"
#include "world/root/GameManager.h"

#include <cmath>

namespace Vardello {

using Combat::CombatTechniques;
using Stats::StatType;

namespace {

constexpr float BaseMoveSpeed = 6;
constexpr double BaseMaxHp = 100;
// Given to AddExp, so this is experience for the stat and not a chance in percent.
constexpr float StarterCritChance = 16;
constexpr float GrazeFlashStrength = 0.4f;
/// A saved position farther than this from walkable ground is off the map.
constexpr float SavedPositionTolerance = 3;
constexpr float WorldExtent = 1e5f;

} // namespace

PlayerController::PlayerController() = default;
// Defined here because the unique_ptr members point to types that the header only declares, and
// deleting them needs the full types.
PlayerController::~PlayerController() = default;

void PlayerController::OnCreate()
{
    moveSpeed = BaseMoveSpeed;
    Unit::OnCreate();

    LoadEnergy();
    playerPosition.emplace("player.position");
    currentLocation.emplace("player.currentLocation", "HOME_LOCATION");
    currentMapZone.emplace("player.currentMapZone", "zone1");
    wallet = std::make_unique<CurrenciesModel>(Balance::PLAYER_STARTING_GOLD);
    BindMaxHp();
    // Set after the wallet, the location keys and the maximum hp are in place, so whoever finds
    // the player through the slot finds those too.
    Service<PlayerController>::Set(this);

    // savedHp is still empty here, so this fills the hit points without touching the saved value
    // that LoadHp reads later.
    if (!IsAlive())
        SetHp(hpMax.Value());
    if (!cachedRenderer)
        cachedRenderer = Object().FindInChildren<Renderer>();
    hitFlash.Bind({cachedRenderer}, Definition());
}

void PlayerController::BindMaxHp()
{
    hpMax.AddModifier(StatType::Base, BaseMaxHp, "Link");
    // Passed as a function because the stats are loaded only in OnStart; a number taken now would
    // miss them.
    hpMax.AddModifier(
        StatType::Flat, [this] { return stats.hp.Value(); }, "Link");
    // The first function gives the price and the second the bonus: at level 3, 25 * 3 + 50 = 125
    // gold and 30 hp.
    hpUpgrade = std::make_unique<Upgrades::UpgradableStatModifier>(
        [](int level) { return Cost::Gold(25 * level + 50); }, [](int level) { return 10.f * level; }, 0, 10, &hpMax,
        StatType::Flat, Stats::StatInfo{"Upgrades", "hpmax.perLevel10"});
}

// LoadHp comes last: it caps the saved hp at the maximum, which needs the mastery bonuses from
// LoadCombos and the hp stat from LoadStats. Run earlier, it could cut a healthy save down. It
// must also follow LoadPosition, so that a respawn overrides the saved place.
void PlayerController::OnStart()
{
    EnsureInitialized();
    LoadCombos();
    LoadPosition();
    LoadStats();
    healthPotion = std::make_unique<Potions::HealthPotion>();
    healthPotion->Initialize(*this, Balance::PotionBalance::MaxCharges);
    LoadHp();
}

void PlayerController::LoadCombos()
{
    if (const GameManager* game = GameManager::Instance())
        combos.InitializeAll(game->comboData.get());

    for (const auto& combo : combos.Items()) {
        // Bound to the combo object itself, not to the list's pointer to it, because the modifier
        // outlives this loop. The combo must therefore live as long as the modifier is in use.
        const auto bonus = [&combo = *combo] { return combo.StatValue(Combat::ComboStatType::MaxHp); };
        hpMax.AddModifier(StatType::Flat, bonus, "Mastery", "MASTERY_" + combo->Key(), *combo);
    }
}

void PlayerController::LoadPosition()
{
    const Vec3 saved = playerPosition->Value();
    // The origin counts as nothing saved. The comparison is negated so that NaN coordinates are
    // rejected too, since any comparison with NaN is false.
    if (saved == Vec3() || !(Length(saved) < WorldExtent))
        return;
    if (const auto ground = NavMesh::Sample(saved, SavedPositionTolerance))
        WarpTo(*ground);
}

void PlayerController::LoadStats()
{
    const GameManager* game = GameManager::Instance();
    stats.Initialize(game ? game->mainStatsConfig.get() : nullptr);
    // The subscription covers later gains in experience; the direct call after it applies the
    // speed just loaded.
    stats.moveSpeed.OnChangeExp.Subscribe(*this, [this] { ChangeAgentSpeed(MoveSpeed()); });
    ChangeAgentSpeed(MoveSpeed());

    // The flag is set even when the stat already had experience, so the gift is considered only
    // once per save.
    Savable<bool> starterCritGiven("player.starterCritGiven");
    if (starterCritGiven.Value())
        return;
    if (stats.critChance.Exp() <= 0)
        stats.critChance.AddExp(StarterCritChance);
    starterCritGiven.SetValue(true);
}

void PlayerController::LoadHp()
{
    savedHp.emplace("player.hp", hpMax.Value());
    // A save can exceed the present maximum: 180 saved with a maximum of 150 loads as 150.
    hp = std::min(savedHp->Value(), hpMax.Value());
    if (!IsAlive()) {
        // Stamped too: a save that still said 0 would send the player back here at every start.
        SetHp(hpMax.Value());
        RespawnPoint::Place(*this);
    }
}

void PlayerController::OnUpdate()
{
    Unit::OnUpdate();
    // A dead player, or one in the Review state, gets no controls, tint or potion ticks, but a
    // running flash still plays out and the position is still noted.
    if (IsAlive() && !StateIs(States::UnitStates::Review)) {
        controls.Update(Time::Delta());
        hitFlash.Tint(blockColor, blockTint);
        healthPotion->Tick(Time::Delta());
    }
    hitFlash.Update(Time::Delta());
    if (Position() != playerPosition->Value())
        playerPosition->SetWithoutSave(Position());
}

void PlayerController::OnPause(bool paused)
{
    if (paused)
        FlushState();
}

void PlayerController::OnQuit()
{
    FlushState();
}

void PlayerController::FlushState()
{
    // A pause can arrive before OnStart has created savedHp, hence the checks.
    if (playerPosition)
        playerPosition->Flush();
    if (savedHp)
        savedHp->Flush();
}

void PlayerController::SetHp(double value)
{
    hp = value;
    if (savedHp)
        savedHp->SetWithoutSave(value);
}

void PlayerController::OnDamaged(const HitInfo& hit)
{
    Unit::OnDamaged(hit);
    PlayHitReaction();
    if (definition && definition->enableHitFlicker)
        hitFlash.Start(hit.isPrecision ? 1 : GrazeFlashStrength);
}

void PlayerController::OnDeath()
{
    // Wounded enemies that are still alive return to full hp, so damage dealt before the player's
    // death does not count afterwards.
    for (Unit* unit : UnitCache::Instance().Values())
        if (IsEnemy(unit) && unit->IsAlive() && unit->Hp() < unit->hpMax.Value())
            unit->SetHp(unit->hpMax.Value());
    ForceChangeState(States::UnitStates::PlayerDeath);
}

float PlayerController::MoveSpeed() const
{
    const float stat = stats.moveSpeed.Value();
    // The stat scales the base speed by a power: a value of 1 gives exactly moveSpeed. The branch
    // keeps a stat of 0 or less from stopping the player or feeding pow a negative base.
    return stat > 0 ? std::pow(stat, Balance::CombatBalance::MoveSpeedExponent) * moveSpeed : moveSpeed;
}

std::string PlayerController::CurrentMapZoneKey() const
{
    return currentMapZone ? currentMapZone->Value() : std::string();
}

void PlayerController::AddStatsExp(float hands, float legs, float spin, float jump, float health)
{
    stats.hands.AddExp(hands);
    stats.legs.AddExp(legs);
    stats.spin.AddExp(spin);
    stats.jump.AddExp(jump);
    stats.hp.AddExp(health);
}

bool PlayerController::HasUnlockedComboForStat(std::string_view statKey) const
{
    for (const auto& combo : combos.Items())
        for (int i = 0; combo->IsUnlocked() && i < combo->StrikeCount(); ++i) {
            const CombatTechniques technique = TechniqueOf(combo->GetStrike(i));
            if (technique != CombatTechniques::None && EnumNames<CombatTechniques>::GetName(technique) == statKey)
                return true;
        }
    return false;
}

// Multiplies three factors: technique, summed damage and the hp stat, the last two raised to
// balance exponents. Each equipped combo adds the average stat value of its strikes to technique:
// two strikes at 3 and two at 5 add 4, making 5 with the initial 1. Damage and hp are floored at
// 1, so having no combo equipped does not bring the result to zero.
float PlayerController::CalculatePower() const
{
    float damage = 0;
    float technique = 1;
    for (const auto& combo : combos.Items()) {
        if (!combo->IsEquipped())
            continue;
        damage += combo->GetDamage(stats);
        for (int i = 0; i < combo->StrikeCount(); ++i)
            if (const StatXP* stat = stats.GetByTechnique(TechniqueOf(combo->GetStrike(i))))
                technique += stat->Value() / combo->StrikeCount();
    }
    return technique * std::pow(std::max(damage, 1.f), Balance::PowerBalance::OffenseExponent) *
           std::pow(std::max(stats.hp.Value(), 1.f), Balance::PowerBalance::HpExponent);
}

// Each accepted unit shrinks maxDistance to its own distance, so later ones must be strictly
// nearer: with a limit of 8, one at 6 is taken, then replaced by one at 5, and a second at 5 is
// ignored. The sight test comes after the distance tests, so it is run only for units that could
// win.
EnemyController* PlayerController::FindClosestEnemy(float maxDistance) const
{
    Unit* closest = nullptr;
    for (Unit* unit : UnitCache::Instance().Values()) {
        if (!unit || !unit->CanBeTargeted() || !unit->definition || unit->definition->type != Units::UnitTypes::Enemy)
            continue;
        const Vec3 position = unit->Object().Position();
        const float distance = Distance(Position(), position);
        if (distance >= maxDistance || distance > unit->MaxTargetableDistance())
            continue;
        if (unit->IgnoreLineOfSight() || NavMeshLos::HasLineOfSight(Position(), position)) {
            closest = unit;
            maxDistance = distance;
        }
    }
    return dynamic_cast<EnemyController*>(closest);
}

Unit* PlayerController::TryGetCurrentTarget(float maxDistance)
{
    return FindClosestEnemy(maxDistance);
}

void PlayerController::ChangePosition(Vec3 delta, std::string_view reason)
{
    const Vec3 from = Position();
    // Other units' room may alter the step before it is made. The log reads the position again
    // after the move, so it records where the player ended up, not where it was asked to go.
    if (const IPersonalSpace* room = Service<IPersonalSpace>::Get())
        delta = room->Allow(from, delta);
    if (NavAgent* walking = WalkingAgent())
        walking->Move(delta);
    else
        Object().SetPosition(from + delta);
    positionLog.Add({Time::Now(), std::string(reason), from, Position(), IsMovementBlocked()});
}

Vec3 PlayerController::InputToWorldDirection(Vec2 input)
{
    // Deflections shorter than 0.01 count as none, since the squared length is compared.
    if (SqrLength(input) < 1e-4f)
        return {};
    const Camera* camera = Camera::Main();
    const Quat view = camera ? camera->Object().Rotation() : Quat();
    // Flattening and then normalizing the axes keeps a tilted camera from slowing the walk. The
    // input's length is preserved: (0, 0.5) gives half a unit level forward, and (1, 1) about
    // 1.41, which the caller must limit. Without a camera the world's axes are used.
    return Normalized(Flat(view * Axis::Forward)) * input.y + Normalized(Flat(view * Axis::Right)) * input.x;
}

Vec3 PlayerController::ReadInputWorldDir()
{
    return InputToWorldDirection(Inputs::Move());
}

void PlayerController::ExportPositionLogsCSV() const
{
    const auto name = std::filesystem::path("Vardello") / "Logs" / "player_pos_logs.csv";
    Files::ReplaceInside(Platform::DataFolder(), name, positionLog.ToText());
    Log::Info("[PlayerController] Position logs exported to: {}", (Platform::DataFolder() / name).string());
}

void PlayerController::DebugUpdate()
{
    std::string animation = "No animation";
    if (const Animator* animator = FindAnimator(); animator && IsPlayingCombo()) {
        const std::string& state = AnimationDriver()->CurrentStateName();
        // Keeps only the fraction, so 2.35 is shown as 0.35.
        const float time = Repeat(animator->CurrentState().normalizedTime, 1);
        animation = fmt::format("{} | {:.2f}", state.empty() ? "Strike" : state, time);
    }
    ShowDebugLabel(fmt::format("{}\n{}", Time::Scale(), animation));
}

} // namespace Vardello
