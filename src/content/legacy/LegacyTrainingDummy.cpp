/*
 * Runs a practice dummy that the player can target when near and that refills its own health.
 * OnStart sets the unit up from the tables, and each update offers or withdraws it as a target,
 * then lets Recover compare its health with the last frame's.
 */
#include "content/legacy/LegacyTrainingDummy.h"

#include "content/legacy/LegacySceneNumbers.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CombatTargets.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/units/Player.h"
#include "legacy/units/TrainingUnit.h"

namespace Vardello::Content {

namespace {

namespace Units = ::Content::Scripts::Units;
using ::Content::Scripts::Utils::Service;

/// The unit kind of the tables that a dummy is.
constexpr const char* TrainingKey = "training";

} // namespace

void DummyStand::Read(const AssetNode& node)
{
    node.AllowOnly({"practiceReach", "restSeconds", "beatenSeconds"});
    practiceReach = ReadPositive<float>(node, "practiceReach");
    restSeconds = ReadNotNegative<float>(node, "restSeconds");
    beatenSeconds = ReadNotNegative<float>(node, "beatenSeconds");
}

void DummyStand::OnStart()
{
    auto* dummy = Object().Find<Units::TrainingUnit>();
    const auto* units = Service<::Content::Scripts::DataModels::UnitsModel>::Get();
    if (!dummy || !units)
        return;
    const auto model = units->TryGet(TrainingKey);
    if (!model)
        throw std::logic_error("the older tables have no unit \"training\" for the practice dummy");
    dummy->Setup(model, {});
    lastHealth = dummy->Health();
}

void DummyStand::OnUpdate()
{
    auto* dummy = Object().Find<Units::TrainingUnit>();
    auto* player = Service<Units::Player>::Get();
    // Until OnStart has given the dummy a model, nothing below runs, Recover included.
    if (!dummy || !dummy->Model() || !player || !player->HasCharacter())
        return;
    CombatTargets& targets = player->Character().Combat().Targets();
    // Runs every frame, so the same candidate is added or removed repeatedly. A dead player loses
    // the target even within reach.
    if (Length(Flat(player->Position() - Object().Position())) <= practiceReach && !player->Character().IsDead())
        targets.AddCandidate(Object());
    else
        targets.RemoveCandidate(Object());
    Recover();
}

void DummyStand::Recover()
{
    auto* dummy = Object().Find<Units::TrainingUnit>();
    const double health = dummy->Health();
    // Only a drop in health restarts the rest; a wait of 0 seconds therefore refills in the same
    // frame as the hit.
    restedFor = health < lastHealth ? 0 : restedFor + Time::Delta();
    lastHealth = health;
    if (health < dummy->MaxHealth() && restedFor >= (health <= 0 ? beatenSeconds : restSeconds)) {
        dummy->SetHealth(dummy->MaxHealth());
        // Without this, a dummy refilled from 20 to 100 would keep 20 here, and a hit down to 90
        // next frame would not count as a drop.
        lastHealth = dummy->Health();
    }
}

} // namespace Vardello::Content
