/*
 * Carries the player from creation to revival. Creation puts him in the service slots; the start
 * then sets him up from the "player" model, moves him to the saved position and equips his combos,
 * with Setup first because it checks the character and takes the model. After the base update,
 * each frame stores his position, picks a target outside attacks, times his walking away from a
 * fight and sizes the range marker. Revive undoes a death in a fixed order and ends in the idle
 * state.
 */
#include "legacy/units/Player.h"

#include "engine/animation/Animator.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Inputs.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Ragdoll.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Trigger.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GameData.h"
#include "legacy/core/RecordGuids.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/units/PlayerHouse.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::Units {

using States::UnitStates;

namespace {

/// Below this squared length a vector counts as zero.
constexpr float ZeroSquared = 9.9999994e-11f;
/// How far from the saved position the navigation mesh is looked for.
constexpr float SavedPositionReach = 100;

// Compares squares and so needs no root: a length below about 0.00001 counts as zero.
bool IsZero(Engine::Vec3 vector)
{
    return glm::dot(vector, vector) < ZeroSquared;
}

// Null when no house is in its slot or the house has no trigger, so callers test the result.
Engine::Scripting::Trigger* HomeTeleport()
{
    const auto* house = Utils::Service<Utils::PlayerHouse>::Get();
    return house ? house->HomeTeleport() : nullptr;
}

} // namespace

void Player::OnCreate()
{
    // The base creation empties the combo list before its owner is published below.
    Unit::OnCreate();
    Utils::Service<Player>::Set(this);
    Utils::Service<IPlayer>::Set(Engine::Ref<IPlayer>(this));
    Utils::Service<IPlayerCharacter>::Set(Engine::Ref<IPlayerCharacter>(this));
    DataModels::PlayerComboOwner::Set(Engine::Ref<DataModels::IComboOwner>(&ComboOwner()));
}

void Player::OnStart()
{
    auto& units = Utils::Service<DataModels::UnitsModel>::Require();
    auto kind = units.TryGet("player");
    if (!kind)
        units.Player(); // throws the models' missing-child error
    // He starts in no camp; enemies compare their own spawner with his to tell whether he is in
    // theirs.
    Setup(std::move(kind), nullptr);
    RestoreSavedPosition(units);
    EquipSavedCombos();
}

void Player::RestoreSavedPosition(DataModels::UnitsModel& units)
{
    Engine::Vec3 saved = units.PlayerPosition();
    // A saved position at the origin counts as none: home takes its place and is stored back.
    // Without a home the zero stays and is looked up on the mesh as it is.
    if (IsZero(saved)) {
        if (const Engine::Scripting::Trigger* home = HomeTeleport())
            saved = home->Object().Position();
        units.SetPlayerPosition(saved);
    }
    // Only the move depends on the mesh: the combos below are taken up in any case.
    const std::optional<Engine::Vec3> point = Engine::NavMesh::Sample(saved, SavedPositionReach);
    if (!point) {
        Engine::Log::Error("cant validate saved pos");
        return;
    }
    Character().Motion().Warp(*point);
}

void Player::EquipSavedCombos()
{
    auto& combosModel = Utils::Service<DataModels::CombosModel>::Require();
    // A copy: equipping changes the list that it walks.
    const auto equipped = combosModel.EquippedPlayerCombos();
    for (const auto& combo : equipped)
        combo->Ownership().ReEquipCombo(ComboOwner());
    const auto* gameData = Utils::Service<DataModels::GameData>::Get();
    if (!gameData || !gameData->UserStats->IsFirstSession())
        return;
    // A preset for which no combo can be made is passed over, and the others are still equipped.
    for (const std::string_view key : Utils::CoreConstants::FirstPlayerData::PRESET_COMBOS)
        if (const auto combo = combosModel.CreateCombo(DataModels::NewRecordGuid(gameData), std::string(key), true))
            combo->Ownership().TryEquip(ComboOwner());
}

void Player::OnUpdate()
{
    Unit::OnUpdate();
    auto& units = Utils::Service<DataModels::UnitsModel>::Require();
    // Stored on every frame after the base update, so that the next start has his latest position
    // to restore.
    units.SetPlayerPosition(Unit::Position());
    // No new target is picked during an attack, so a nearer enemy can't draw a swing away midway.
    if (!StateIs(UnitStates::Attack()))
        Character().Combat().Targets().SelectClosest();
    LeaveFightWhenWalkingAway();
    ScaleAttackRange();
}

// The walk must be unbroken: a frame in "Combat" without input sets the timer back to 0. With a
// threshold of 1 second, walking for 0.9, pausing for a frame and walking for 0.9 again keeps him
// in the fight.
void Player::LeaveFightWhenWalkingAway()
{
    if (!StateIs(UnitStates::Combat()))
        return;
    if (!HasInput()) {
        escapeTimer = 0;
        return;
    }
    escapeTimer += Engine::Time::Delta();
    if (escapeTimer <= Balance::Balance::Player::ESCAPE_TIMER_THRESHOLD_DURATION)
        return;
    escapeTimer = 0;
    ChangeState(UnitStates::Idle(), std::make_shared<States::StateVariants::IdleStateData>());
}

void Player::ScaleAttackRange() const
{
    if (!attackRange || !Model())
        return;
    // Takes the offset off the distance, doubles that radius to a width and divides by the
    // marker's own width: a distance of 6 gives (6 - 1.2) * 2 / 10 = 0.96.
    const float scale = (static_cast<float>(parameters.attackDistance) - AttackRangeOffset) * 2 / AttackRangeSize;
    attackRange->SetLocalScale({scale, 1, scale});
}

Engine::Vec2 Player::PlayerInput()
{
    return Engine::Inputs::Move();
}

bool Player::HasInput() const
{
    const Engine::Vec2 move = PlayerInput();
    return glm::dot(move, move) >= ZeroSquared;
}

// Asks the motion and not the input, so a pushed stick that yields no move direction still counts
// as staying.
bool Player::IsStaying() const
{
    return IsZero(Character().Motion().MoveDirection());
}

// The ragdoll goes to Standing first and is switched off only after the animator is enabled again
// to drive the body. A missing ragdoll, home or animator just skips its own step.
void Player::Revive()
{
    if (Ragdoll())
        Ragdoll()->SetMode(Engine::RagdollMode::Standing);
    Character().SetDead(false);
    ResetUnit();
    if (Engine::Scripting::Trigger* home = HomeTeleport())
        home->Run(&Object());
    // Enlist passes over dead characters, so it depends on the dead flag having been cleared
    // above.
    Enlist();
    if (Engine::Animator* animator = Character().GetAnimator())
        animator->SetEnabled(true);
    if (Ragdoll())
        Ragdoll()->SetMode(Engine::RagdollMode::Off);
    ForceChangeState(UnitStates::Idle(), std::make_shared<States::StateVariants::IdleStateData>());
}

} // namespace Content::Scripts::Units
