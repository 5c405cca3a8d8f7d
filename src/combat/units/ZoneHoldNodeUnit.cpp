/*
 * Holds the node in place and passes its death on to the owning zone; death and revival are both
 * entered through forced state changes.
 */
#include "combat/units/ZoneHoldNodeUnit.h"

#include "combat/states/UnitStates.h"
#include "engine/navigation/NavAgent.h"
#include "world/quests/zones/QuestStepHoldZone.h"

namespace Vardello::Units {

namespace {

// Both calls must name the same reason, because locks are counted per reason.
constexpr const char* InactiveReason = "node_inactive";

} // namespace

void ZoneHoldNodeUnit::OnCreate()
{
    Unit::OnCreate();
    if (agent) {
        agent->SetStopped(true);
        agent->updatePosition = false;
        agent->avoidance = false;
        agent->pushable = false;
    }
}

void ZoneHoldNodeUnit::OnStart()
{
    Unit::OnStart();
    WarpTo(Object().Position());
}

void ZoneHoldNodeUnit::MakeUntargetable()
{
    SetUntargetable(InactiveReason);
}

void ZoneHoldNodeUnit::MakeTargetable()
{
    ClearUntargetable(InactiveReason);
}

void ZoneHoldNodeUnit::OnDeath()
{
    // The zone hears of the death before the death state is entered.
    if (ownerZone)
        ownerZone->NotifyNodeDestroyed(*this);
    ForceChangeState(States::UnitStates::NodeDeath);
}

void ZoneHoldNodeUnit::Revive()
{
    if (IsDead())
        ForceChangeState(States::UnitStates::NodeRevive);
}

} // namespace Vardello::Units
