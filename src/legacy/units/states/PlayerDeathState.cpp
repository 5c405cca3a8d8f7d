#include "legacy/units/states/PlayerDeathState.h"

#include "engine/character/Character.h"
#include "engine/core/Random.h"
#include "engine/physics/Ragdoll.h"
#include "foundation/services/LegacyService.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/units/IDeathWindow.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/UnitStateSupport.h"

namespace Content::Scripts::States::StateVariants {

namespace {

using Fight = Balance::Balance::Fight;

} // namespace

void PlayerDeathState::OnEnter(Units::Unit& unit, PlayerDeathStateData& data)
{
    if (auto* window = Utils::Service<Units::IDeathWindow>::Get())
        window->OpenDeathWindow();
    Engine::Character& character = unit.Character();
    unit.Delist();
    // Dead before the cancel: the cancel's return to no attack would otherwise play a key still in the buffer.
    character.SetDead(true);
    StanceOf(unit).ForceCancel();
    // A template without a body to fall skips the fall, not the death.
    if (Engine::Ragdoll* ragdoll = unit.Ragdoll()) {
        ragdoll->SetMode(Engine::RagdollMode::Falling);
        ragdoll->ApplyImpactToAllBones({
            .impulse =
                data.ImpactVelocity * Engine::Random().Range(Fight::MIN_PLAYER_FALL_PUSH, Fight::MAX_PLAYER_FALL_PUSH),
            .upward = Fight::FALL_UPWARD,
            .spin = 0,
            .strength = Fight::FALL_STRENGTH,
        });
    }
}

} // namespace Content::Scripts::States::StateVariants
