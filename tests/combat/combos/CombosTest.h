#pragma once

#include "combat/combos/EnemyComboProfiler.h"
#include "combat/hits/HitShapes.h"
#include "combat/units/UnitsTest.h"
#include "content/combat/CombatContent.h"

#include <list>

namespace Vardello {

/// The arena, with combos made to measure. The player stands at the origin facing +z, and never lands a critical hit.
class CombosTest : public UnitsTest {
protected:
    /// A frame, and a little for rounding.
    static constexpr float Frame = 0.018f;

    void SetUp() override
    {
        LaunchArena();
        Player().stats.critChance.SetExp(0);
    }

    void TearDown() override { combos.clear(); }

    static ComboExecutor& Executor() { return *Player().comboExecutor; }

    /// An enemy that stands still with 1000 hit points.
    EnemyController& Dummy(float x, float z)
    {
        return Spawn("enemy_punk", {x, 0, z}, R"({"hp": 1000, "detectRadius": 0.01, "patrolInterval": 1000})");
    }

    static double DamageTo(const Unit& unit) { return unit.hpMax.Value() - unit.Hp(); }

    /// A strike of 0.3 s without a dash.
    static Combo::StrikeRef Jab() { return {.key = "jab", .dashToTarget = false}; }

    /// A Jab that needs no target and lands with that shape.
    static Combo::StrikeRef Area(std::shared_ptr<Combat::StrikeHit> hit)
    {
        Combo::StrikeRef strike = Jab();
        strike.targetMode = Combo::TargetMode::NonTarget;
        strike.hit = std::move(hit);
        return strike;
    }

    /// A combo without cooldown that deals 100 for the player and 10 for an enemy.
    Combat::RuntimeCombo& MakeCombo(std::vector<Combo::StrikeRef> strikes)
    {
        auto& combo = combos.emplace_back(std::make_shared<Combo>(Combo{
            .key = ComboNames::STREET_STRIKE_1, .dmgCurve = Curve::Constant(100), .strikes = std::move(strikes)}));
        combo.Initialize();
        combo.enemyDamageOverride = 10;
        return combo;
    }

    /// Has the player play it to its last impact.
    void Play(Combat::RuntimeCombo& combo, Unit* target = nullptr)
    {
        Executor().StartCombo(&combo, target);
        ASSERT_TRUE(Executor().IsActive());
        ASSERT_TRUE(RunUntil([] { return !Executor().IsActive(); }));
    }

private:
    std::list<Combat::RuntimeCombo> combos;
};

} // namespace Vardello
