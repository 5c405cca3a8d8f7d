/*
 * Gives an enemy a riot shield and decides, frame by frame, when he holds it up. The scene data
 * becomes a shield and a set of habits; AddShieldBearer hangs two panes on the model and hands the
 * habits to a component. That component watches the player's state and melee phase, raises or
 * lowers the enemy's Guard, then shows the pane that matches. Between frames it carries a timer
 * for the coming blow and two choices drawn for it.
 */
#include "content/legacy/LegacyShieldBearer.h"

#include "content/fighters/FighterAnimation.h"
#include "content/legacy/LegacySceneNumbers.h"
#include "content/world/WorldEffects.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CombatTargets.h"
#include "engine/character/Guard.h"
#include "engine/character/Reaction.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scripting/Choices.h"
#include "foundation/services/LegacyService.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/Shield.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/UnitStates.h"

namespace Vardello::Content {

namespace {

namespace Units = ::Content::Scripts::Units;
using ::Content::Scripts::States::UnitStates;

/// A riot shield: a tall pane of clear blue in a bright rim, its face to +z, large enough to read from the follow
/// camera's height.
std::shared_ptr<Mesh> ShieldMesh()
{
    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0x2F6BFF)).BevelledBox({0, 0, 0}, {0.7f, 1, 0.07f}, 0.05f);
    mesh.Paint(Color::Hex(0xBFE3FF)).Glow(0.35f).BevelledBox({0, 0.05f, 0.04f}, {0.56f, 0.72f, 0.02f}, 0.03f);
    mesh.Paint(Color::Hex(0xFFFFFF)).Glow(0.5f).Box({0, -0.36f, 0.045f}, {0.5f, 0.07f, 0.02f});
    return mesh.Build();
}

SceneObject& AddShieldPane(SceneObject& bone, Vec3 position, Quat rotation)
{
    SceneObject& pane = bone.AddChild("Shield", position);
    pane.SetLocalRotation(rotation);
    pane.Add<MeshRenderer>(ShieldMesh());
    return pane;
}

// Any other phase counts as no blow, which resets the bearer's timer between two blows of one
// attack.
bool IsBlowUnderWay(Melee::MeleePhase phase)
{
    return phase == Melee::MeleePhase::Charge || phase == Melee::MeleePhase::Anticipation ||
           phase == Melee::MeleePhase::Strike;
}

std::shared_ptr<Reaction> Stagger()
{
    auto stagger = std::make_shared<Reaction>();
    stagger->clip = FighterClip("HitReaction");
    stagger->speed = 0.6f;
    stagger->transitionOut = 0.15f;
    return stagger;
}

} // namespace

std::shared_ptr<Melee::Shield> ReadRiotShield(const AssetNode& node)
{
    // "guard" is let through here but read by ReadGuardHabits, which takes this same node.
    node.AllowOnly({"defense", "angle", "parryTime", "guard"});
    auto shield = std::make_shared<Melee::Shield>();
    shield->name = "Riot shield";
    shield->m_Defense = Scripting::Constant(ReadNotNegative<double>(node, "defense"));
    shield->m_Angle = Scripting::Constant(ReadPositive<double>(node, "angle"));
    shield->SetupParryTime(ReadNotNegative<float>(node, "parryTime"));
    // The casts to the shared base let one list hold both responses.
    for (Melee::TShieldResponse* response : {static_cast<Melee::TShieldResponse*>(&shield->m_Block),
                                             static_cast<Melee::TShieldResponse*>(&shield->m_Parry)})
        response->m_Effect = EffectTemplate(WorldEffect::Sparkles);
    // A broken guard staggers its bearer, so that the opening shows.
    shield->m_Break.m_Effect = EffectTemplate(WorldEffect::Explosion);
    shield->m_Break.m_Reaction = Stagger();
    return shield;
}

GuardHabits ReadGuardHabits(const AssetNode& shield)
{
    const AssetNode guard = shield["guard"];
    guard.AllowOnly({"reaction", "parryChance", "openSeconds", "threatDistance"});
    const Vec2 reaction = guard.Get<Vec2>("reaction");
    // Equal ends pass, so [0.2, 0.2] gives a fixed reaction, while [0.3, 0.2] is refused.
    if (reaction.x < 0 || reaction.y < reaction.x)
        guard["reaction"].Fail("must be [quickest, slowest], 0 or more and in that order");
    const float parryChance = guard.Get<float>("parryChance");
    if (parryChance < 0 || parryChance > 1)
        guard["parryChance"].Fail("must lie in [0, 1]");
    return {.quickestReaction = reaction.x,
            .slowestReaction = reaction.y,
            .parryChance = parryChance,
            .openSeconds = ReadNotNegative<float>(guard, "openSeconds"),
            .threatDistance = ReadPositive<float>(guard, "threatDistance")};
}

// Throws if the model lacks either bone, before anything is added to the fighter.
void AddShieldBearer(SceneObject& fighter, const GuardHabits& habits)
{
    SceneObject* forearm = fighter.FindDescendant("LeftForearm");
    SceneObject* chest = fighter.FindDescendant("Chest");
    if (!forearm || !chest)
        throw std::logic_error("a fighter's model has no left forearm or chest");
    auto& guard = fighter.Add<GuardAgainstBlows>();
    guard.habits = habits;
    // Slung along the outside of the forearm, and held square before the chest.
    guard.slungShield = AddShieldPane(*forearm, {-0.1f, -0.12f, 0}, Euler(0, -90, 0));
    SceneObject& raised = AddShieldPane(*chest, {0.05f, 0.05f, 0.34f}, Quat(1, 0, 0, 0));
    // Hidden from the start, so that only the slung pane shows until the first update.
    raised.SetActive(false);
    guard.raisedShield = raised;
}

void GuardAgainstBlows::OnUpdate()
{
    const auto* enemy = Object().Find<Units::Enemy>();
    if (!enemy || !enemy->HasCharacter())
        return;
    Guard& guard = enemy->Character().Combat().Block();
    if (guard.IsBlocking()) {
        // Tests the whole attack rather than the single blow, so the guard stays up between the
        // blows of a combo.
        if (!MayGuard() || !IsAttacked())
            guard.Lower();
    } else if (MayGuard() && IsBlowComing()) {
        // Zero marks a blow not yet timed, so both choices are drawn once and then hold for that
        // blow.
        if (comingFor == 0) {
            reaction = Random().Range(habits.quickestReaction, habits.slowestReaction);
            waitsToParry = Random().Value() < habits.parryChance;
        }
        // With a reaction of 0.25 and frames of 0.1 seconds, the timer reads 0.1, 0.2, 0.3 and the
        // guard goes up on the third frame. A bearer who waits to parry ignores the timer and goes
        // by the Strike phase.
        comingFor += Time::Delta();
        if (waitsToParry ? IsBlowLanding() : comingFor >= reaction)
            guard.Raise();
    }
    // Asks the guard again, since it may have gone up just above. Clearing the timer here is what
    // makes the next blow draw new choices.
    if (guard.IsBlocking() || !IsBlowComing())
        comingFor = 0;
    ShowShield(guard.IsBlocking());
}

void GuardAgainstBlows::ShowShield(bool raised)
{
    if (raisedShield)
        raisedShield->SetActive(raised);
    if (slungShield)
        slungShield->SetActive(!raised);
}

// True only while a living player is in his attack state with this very object as primary target.
// Height is left out of the distance, and standing exactly at threatDistance still counts.
bool GuardAgainstBlows::IsAttacked() const
{
    const auto* player = ::Content::Scripts::Utils::Service<Units::Player>::Get();
    if (!player || !player->HasCharacter() || player->Character().IsDead() || !player->StateIs(UnitStates::Attack()))
        return false;
    return player->Character().Combat().Targets().Primary() == &Object() &&
           Length(Flat(player->Position() - Object().Position())) <= habits.threatDistance;
}

bool GuardAgainstBlows::IsBlowComing() const
{
    if (!IsAttacked())
        return false;
    const auto* player = ::Content::Scripts::Utils::Service<Units::Player>::Get();
    // IsAttacked has already established that there is a player, so he is not checked again.
    const Melee::MeleeStance* stance = player->MeleeStance();
    return stance && IsBlowUnderWay(stance->CurrentPhase());
}

bool GuardAgainstBlows::IsBlowLanding() const
{
    const auto* player = ::Content::Scripts::Utils::Service<Units::Player>::Get();
    // The player is checked here because the stance is fetched before IsBlowComing has run.
    const Melee::MeleeStance* stance = player ? player->MeleeStance() : nullptr;
    return IsBlowComing() && stance && stance->CurrentPhase() == Melee::MeleePhase::Strike;
}

bool GuardAgainstBlows::MayGuard() const
{
    const auto* enemy = Object().Find<Units::Enemy>();
    if (!enemy || !enemy->HasCharacter() || enemy->Character().IsDead() || !enemy->StateIs(UnitStates::CombatEnemy()))
        return false;
    // Measured on the enemy character's own clock: with a break at 10 and openSeconds of 3, he may
    // guard again from 13.
    return enemy->Character().Time() - enemy->Character().Combat().Block().LastBreakTime() >= habits.openSeconds;
}

} // namespace Vardello::Content
