/*
 * Equips a fighter under construction to play strikes and, for an enemy, to choose its combos. The
 * calls build on each other: AddCombat begins with AddCombatAnimation and stores the executor on
 * the unit, and AddFightingStyle passes that executor on to the profiler. The repertoires sit in
 * one global object, which CheckFightingStyles touches early and AddFightingStyle reads at each
 * spawn.
 */
#include "content/combat/FighterCombat.h"

#include "combat/combos/AnimComboController.h"
#include "combat/combos/ComboExecutor.h"
#include "combat/combos/EnemyComboProfiler.h"
#include "combat/units/EnemyController.h"
#include "content/combat/CombatContent.h"
#include "content/combat/CombatEffects.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/core/Assets.h"
#include "foundation/services/EnumNames.h"

#include <map>

namespace Vardello::Content {

using Combat::EnemyComboProfiler;

namespace {

/// What assets/combos/repertoires.json says of each style.
struct Repertoires {
    Repertoires()
    {
        const AssetNode table = Assets::Load("combos/repertoires.json");
        // Each style is looked up under its enumerator's own name, so renaming an enumerator means
        // renaming its key in the table.
        for (const auto& [name, style] : EnumNames<FightingStyle>::Values())
            for (const AssetNode& node : table[name].Items())
                entries[style].push_back(ReadEntry(node));
    }

    static EnemyComboProfiler::Entry ReadEntry(const AssetNode& node)
    {
        node.AllowOnly({"combo", "weight", "noRepeat"});
        EnemyComboProfiler::Entry entry{.key = node.Get<std::string>("combo")};
        const auto combo = LoadEnemyComboData()->GetByKey(entry.key);
        if (!combo)
            node["combo"].Fail("no enemy combo is called '" + entry.key + "'");
        // The cooldown belongs to the combo. A repertoire cannot set it, since AllowOnly above
        // admits no key for it.
        entry.minCooldown = combo->baseCooldown;
        node.Read("weight", entry.weight);
        node.Read("noRepeat", entry.noRepeatN);
        return entry;
    }

    std::map<FightingStyle, std::vector<EnemyComboProfiler::Entry>> entries;
};

} // namespace

AnimComboController& AddCombatAnimation(Unit& fighter, Animator& animator)
{
    SceneObject& root = fighter.Object();
    // Feet are planted by shifting the rig, which leaves the model root to jumps and to the recoil of a hit.
    root.Add<CombatFootPlantCompensator>().correctionRoot = animator.Object();
    auto& animation = root.Add<AnimComboController>();
    animation.animator = animator;
    fighter.cameraShakeImpulse = root.Add<CameraImpulseSource>();
    return animation;
}

void AddCombat(Unit& fighter, Animator& animator)
{
    AnimComboController& animation = AddCombatAnimation(fighter, animator);
    auto& executor = fighter.Object().Add<ComboExecutor>();
    executor.simpleAnim = animation;
    executor.ownerUnit = fighter;
    fighter.comboExecutor = executor;
    fighter.hitEffect = CombatEffects::Hit(Aura::Named("plain"));
    fighter.goneEffect = CombatEffects::Vanish();
}

void AddFightingStyle(EnemyController& enemy, FightingStyle style)
{
    auto& profiler = enemy.Object().Add<EnemyComboProfiler>();
    profiler.comboData = LoadEnemyComboData();
    // A style with no entries gets an empty list here, not an error, because the map's index
    // operator creates what it does not find.
    profiler.entries = Global<Repertoires>().entries[style];
    profiler.comboExecutor = enemy.comboExecutor;
    profiler.autoEquipOnAwake = true;
    enemy.comboProfiler = profiler;
    // Replaces the plain effect that AddCombat has set. Called the other way round, the plain one
    // would win.
    enemy.hitEffect = CombatEffects::Hit(Aura::Named("menace"));
}

void CheckFightingStyles()
{
    Global<Repertoires>();
}

} // namespace Vardello::Content
