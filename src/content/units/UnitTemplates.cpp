/*
 * Builds the bodies of units as templates, whose closures fill a given root when the template is
 * built. AddUnit gives every body its agent, unit component, key and definition; AddFighter adds a
 * model, strikers and combat for the player and enemies, while crates and hold nodes attach
 * simpler models of their own. The layer passed in decides the side, so a hold node sits on the
 * player's layer and a crate on the enemies'.
 */
#include "content/units/UnitTemplates.h"

#include "combat/hits/Blow.h"
#include "combat/units/CrateUnit.h"
#include "combat/units/PlayerController.h"
#include "combat/units/ZoneHoldNodeUnit.h"
#include "content/fighters/FighterModel.h"
#include "content/units/CrateModel.h"
#include "content/units/HoldNodeModel.h"
#include "content/units/MeleeStep.h"
#include "content/units/UnitContent.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Vardello::Content {

namespace {

constexpr float HealthBarClearance = 0.35f;

/// The layer is the unit's side: strikes look for colliders on the other one.
template <class TUnit>
TUnit& AddUnit(SceneObject& root, const std::string& key, const char* layer)
{
    root.SetLayer(Layers::Named(layer));
    // Before the unit, which puts it on the navigation mesh when it is created.
    NavAgent& agent = root.Add<NavAgent>();
    TUnit& unit = root.Add<TUnit>();
    unit.agent = agent;
    unit.unitKey = key;
    // Looked up when the body is built, since the template itself is made while the unit table is
    // still being read.
    unit.definition = LoadUnitData()->GetByKey(key);
    unit.footPoint = root.AddChild("FootPoint");
    return unit;
}

// The capsule goes on the unit itself and not on the model, so a jump or recoil of the model
// leaves it in place. A model 1.8 high gets its bar at 1.8 + 0.35 = 2.15.
void FitAround(Unit& unit, SceneObject& model, float radius, float height)
{
    unit.modelRoot = model;
    unit.healthBarPoint = unit.Object().AddChild("HealthBarPoint", {0, height + HealthBarClearance, 0});
    unit.Object().Add<CapsuleCollider>(radius, height);
}

template <class TUnit>
TUnit& AddFighter(SceneObject& root, const std::string& key, const char* layer)
{
    using enum Combat::StrikePointType;

    TUnit& fighter = AddUnit<TUnit>(root, key, layer);
    const FighterModel model = AddFighterModel(root, key);
    FitAround(fighter, model.root, model.radius, model.height);
    fighter.cachedRenderer = model.renderer;
    fighter.strikers = {
        {LHand, model.leftHand}, {RHand, model.rightHand}, {LLeg, model.leftFoot}, {RLeg, model.rightFoot}};
    AddCombat(fighter, model.animator);
    return fighter;
}

} // namespace

Template PlayerTemplate(const std::string& key)
{
    // Captures a copy of the key: the closure outlives the reference that was passed in.
    return {key, [key](SceneObject& root) {
                root.SetTag("Player");
                NavAgent& agent = *AddFighter<PlayerController>(root, key, Combat::Hits::PlayerLayer).agent;
                agent.pushable = false;
                // A dash ends almost inside its target, and this is what drives that back to arm's length.
                agent.radius = 0.7f;
            }};
}

Template EnemyTemplate(const std::string& key, FightingStyle style)
{
    return {key, [key, style](SceneObject& root) {
                auto& enemy = AddFighter<EnemyController>(root, key, Combat::Hits::EnemyLayer);
                AddFightingStyle(enemy, style);
                // On a parent of its own, since jumps and the recoil of a hit move the model root itself.
                SceneObject& stance = root.AddChild("Stance");
                // Stance sits at the root's origin, so keeping the local poses leaves both where
                // they were. The bar point moves along and so follows whatever moves the stance;
                // the capsule stays on the root.
                enemy.modelRoot->SetParent(&stance, Keep::LocalPose);
                enemy.healthBarPoint->SetParent(&stance, Keep::LocalPose);
                stance.Add<MeleeStep>().fighter = enemy;
            }};
}

Template CrateTemplate(const std::string& key)
{
    return {key, [key](SceneObject& root) {
                CrateUnit& crate = AddUnit<CrateUnit>(root, key, Combat::Hits::EnemyLayer);
                // Set by hand, as the crate does not go through FitAround.
                crate.modelRoot = root.AddChild("Model");
                AddCratePieces(*crate.modelRoot, CrateLook::Loot);
                crate.destroyVfx = CrateBurstEffect();
            }};
}

Template HoldNodeTemplate(const std::string& key)
{
    return {key, [key](SceneObject& root) {
                auto& node = AddUnit<Units::ZoneHoldNodeUnit>(root, key, Combat::Hits::PlayerLayer);
                // The same radius as the capsule below, so that the space the agent claims matches
                // the shape that strikes hit.
                node.agent->radius = HoldNodeRadius;
                FitAround(node, AddHoldNodeModel(node), HoldNodeRadius, HoldNodeHeight);
            }};
}

} // namespace Vardello::Content
