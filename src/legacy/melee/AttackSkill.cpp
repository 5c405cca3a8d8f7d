#include "legacy/melee/AttackSkill.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterGestures.h"
#include "engine/character/CharacterMotion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Trigger.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"

#include <algorithm>
#include <stdexcept>

namespace Melee {

namespace {

Engine::Character* CharacterOn(Engine::SceneObject* object)
{
    return object ? object->Find<Engine::Character>() : nullptr;
}

} // namespace

void AttackSkill::WhenEnter()
{
    TAttackState::WhenEnter();
    ++m_Run;
    m_StartTime = CurrentTime();
    m_Cancel = std::make_shared<CancelMeleeSequence>();
    m_HitsBuffer.clear();
    m_Strikers.clear();
    targetHitId = -1;
    m_Args = Stance().Args();
    Engine::Character& character = Character();
    character.Combat().Block().Lower();
    character.SetBusy(true);
    const std::shared_ptr<Skill> skill = ComboSkill;
    if (!skill)
        return;
    character.Motion().SetGravityInfluence(GRAVITY_INFLUENCE_KEY, skill->Gravity());
    m_StartWarping = true;
    m_FinishWarping = true;
    character.Combat().GetPoise().Reset(skill->GetPoiseArmor(m_Args));
    m_Speed = skill->GetSpeed(m_Args);
    m_Duration = skill->GetDuration(m_Args, m_Speed);
    skill->Run(character, skill->Animation() ? skill->Animation()->length : 0, m_Speed, m_Cancel, m_Args);
    if (skill->DisableCollisionBetweenChars())
        IgnoreTargetCollision(true);
    if (skill->Motion() == MeleeMotion::MotionWarp && skill->SyncReaction())
        if (Engine::Character* target = CharacterOn(m_Args.Target()))
            target->Combat().RequestStance<MeleeStance>().PlayReaction(
                &character.Object(), {Engine::Vec3(0), skill->GetPower(m_Args)}, skill->SyncReaction(), true);
    EventAnticipation.Raise();
}

void AttackSkill::IgnoreTargetCollision(bool ignore)
{
    Engine::Character* target = CharacterOn(m_Args.Target());
    if (!target || !Character().GetCollider() || !target->GetCollider())
        return;
    Character().Motion().IgnoreCollision(*target, ignore);
    collisionIgnored = ignore;
}

float AttackSkill::Progress() const
{
    const float total = m_Duration.Total();
    return total > 0 ? (CurrentTime() - m_StartTime) / total : 1;
}

MeleePhase AttackSkill::Phase() const
{
    const std::shared_ptr<Skill> skill = ComboSkill;
    if (!skill)
        return MeleePhase::None;
    const float elapsed = CurrentTime() - m_StartTime;
    const float t = Progress();
    const AttackRatio ratios = skill->GetPhasesDilatedRatios(m_Speed);
    // An attack of no length is over as soon as it starts; held at t = 1 it would never leave anticipation.
    if (ratios.Strike <= 0 && ratios.Recovery <= 0)
        return t <= 1 && m_Duration.Total() > 0 ? MeleePhase::Anticipation : MeleePhase::None;
    if (t <= ratios.Anticipation)
        return MeleePhase::Anticipation;
    if (t <= ratios.Anticipation + ratios.Strike)
        return MeleePhase::Strike;
    if (elapsed < std::max(m_Duration.Total() - skill->TransitionOut(), m_Duration.AnticipationStrike()))
        return MeleePhase::Recovery;
    return MeleePhase::None;
}

void AttackSkill::WhenUpdate()
{
    if (!ComboSkill) {
        Attacks().ToNone();
        return;
    }
    UpdateMotion();
    const MeleePhase phase = Phase();
    // The end is always seen, also by a skill of no length after one that ended: the last phase seen is kept across
    // skills, and waiting for a change would hold the character in an attack that is over.
    if (phase == MeleePhase::None) {
        m_PreviousPhase = phase;
        Attacks().ToNone();
        return;
    }
    if (phase == m_PreviousPhase) {
        if (phase == MeleePhase::Strike)
            StrikeFrame();
        if (phase != MeleePhase::Recovery)
            return;
    } else {
        m_PreviousPhase = phase;
        switch (phase) {
        case MeleePhase::Strike:
            OnStrikeStart();
            StrikeFrame();
            return;
        case MeleePhase::Recovery:
            OnRecoveryStart();
            break;
        default:
            return;
        }
    }
    // A recovery entry may have handed the character on (a handler can start another attack).
    if (Attacks().CurrentSkill() == this && CanCancel())
        UpdateInput(Attacks().ComboId);
}

void AttackSkill::UpdateMotion()
{
    const std::shared_ptr<Skill> skill = ComboSkill;
    switch (skill->Motion()) {
    case MeleeMotion::None:
        return;
    case MeleeMotion::RootMotion:
        Character().Motion().mayUseRootMotionPosition = skill->CanUseRootMotionPosition(Progress(), m_Speed);
        Character().Motion().mayUseRootMotionRotation = skill->CanUseRootMotionRotation(Progress(), m_Speed);
        return;
    case MeleeMotion::MotionWarp:
        UpdateWarp(Progress());
        return;
    }
    throw std::invalid_argument("invalid melee motion");
}

void AttackSkill::UpdateWarp(float t)
{
    const std::shared_ptr<Skill> skill = ComboSkill;
    Engine::Character& self = Character();
    Engine::Character* target = CharacterOn(m_Args.Target());
    float ratio = skill->MotionWarpingRatio(t, m_Speed, m_Args);
    if (ratio < 0) {
        if (m_StartWarping || !m_FinishWarping) {
            for (Engine::Character* each : {&self, target})
                if (each) {
                    each->Motion().mayUseRootMotionPosition = true;
                    each->Motion().mayUseRootMotionRotation = true;
                }
            return;
        }
        m_FinishWarping = false;
        ratio = 1;
    }
    if (m_StartWarping) {
        m_StartLocationSelf = {self.Motion().Position(), self.Motion().Rotation()};
        if (target)
            m_StartLocationTarget = {target->Motion().Position(), target->Motion().Rotation()};
        else
            m_StartLocationTarget = {m_Args.Target() ? m_Args.Target()->Position() : Engine::Vec3(0),
                                     Engine::Quat(1, 0, 0, 0)};
        const ClipMeleeMotionWarping* clip = skill->GetMotionWarp();
        m_WarpEasing = clip ? clip->Easing() : Engine::Ease::Linear;
        m_WarpLocationSelf = clip ? clip->GetLocationSelf(m_Args) : Engine::Scripting::Location{};
        m_WarpLocationTarget = clip ? clip->GetLocationTarget(m_Args) : Engine::Scripting::Location{};
        m_StartWarping = false;
    }
    const float e = Engine::Clamp01(Engine::Evaluate(m_WarpEasing, ratio));
    const auto carry = [e](Engine::Character& who, const Engine::Scripting::Location& start,
                           const Engine::Scripting::Location& to) {
        if (to.position) {
            who.Motion().mayUseRootMotionPosition = false;
            const Engine::Vec3 goal = Engine::Lerp(*start.position, *to.position, e);
            who.Motion().Move(goal - who.Motion().Position());
        }
        if (to.rotation) {
            who.Motion().mayUseRootMotionRotation = false;
            who.Motion().SetRotation(glm::normalize(glm::lerp(*start.rotation, *to.rotation, e)));
        }
    };
    carry(self, m_StartLocationSelf, m_WarpLocationSelf);
    if (target)
        carry(*target, m_StartLocationTarget, m_WarpLocationTarget);
}

bool AttackSkill::CanCancel() const
{
    return !ComboSkill || ComboSkill->CanCancel(Progress(), m_Speed);
}

bool AttackSkill::TryToCancel()
{
    const bool can = CanCancel();
    if (can)
        Attacks().ToNone();
    return can;
}

void AttackSkill::ForceCancel()
{
    Attacks().ToNone();
}

std::shared_ptr<ComboTree> AttackSkill::WeaponTree() const
{
    if (Attacks().Combos)
        return Attacks().Combos;
    return Attacks().Weapon ? Attacks().Weapon->Combo() : nullptr;
}

void AttackSkill::RaiseUseHit()
{
    if (const std::shared_ptr<ComboTree> tree = WeaponTree())
        Stance().OnUseHit(tree->GetFirstParentId(Attacks().ComboId), tree->GetDepth(Attacks().ComboId));
}

void AttackSkill::RaisePlayHit()
{
    if (const std::shared_ptr<ComboTree> tree = WeaponTree())
        Stance().OnPlayHit(tree->GetFirstParentId(Attacks().ComboId), tree->GetDepth(Attacks().ComboId));
}

void AttackSkill::OnStrikeStart()
{
    const std::shared_ptr<Skill> skill = ComboSkill;
    skill->OnStrike(m_Args);
    RaiseUseHit();
    Engine::Character& character = Character();
    if (skill->Animation())
        character.Gestures().SetSpeed(skill->Animation(), m_Speed.Strike);
    if (const std::shared_ptr<MeleeWeapon> weapon = Attacks().Weapon) {
        m_Strikers.clear();
        Engine::SceneObject* prop = character.Combat().Prop(*weapon);
        Engine::SceneObject& holder = prop ? *prop : character.Object();
        for (Striker* striker : holder.FindAllInChildren<Striker>())
            if (skill->Strike().UseStriker(*striker)) {
                m_Strikers.emplace_back(striker);
                m_HitsBuffer[striker->Id()];
            }
    }
    const std::vector<Engine::Ref<Striker>> strikers = m_Strikers;
    for (const Engine::Ref<Striker>& striker : strikers)
        if (striker)
            striker->OnBegin(character, skill);
    EventStrike.Raise();
}

void AttackSkill::OnRecoveryStart()
{
    const std::shared_ptr<Skill> skill = ComboSkill;
    if (skill->Animation())
        Character().Gestures().SetSpeed(skill->Animation(), m_Speed.Recovery);
    const std::vector<Engine::Ref<Striker>> strikers = m_Strikers;
    for (const Engine::Ref<Striker>& striker : strikers)
        if (striker)
            striker->OnStop();
    EventRecovery.Raise();
    RaisePlayHit();
}

void AttackSkill::StrikeFrame()
{
    // Held for the whole frame: a parry or a handler may end this state, and with it the machine's skill.
    const std::shared_ptr<Skill> skill = ComboSkill;
    const int run = m_Run;
    const int predictions = std::max(skill->Strike().Predictions(), 1);
    Engine::SceneObject& own = Character().Object();
    const Engine::Ref<Engine::Character> attacker = &Character();
    std::vector<StrikeOutput> accepted;
    const std::vector<Engine::Ref<Striker>> strikers = m_Strikers;
    for (const Engine::Ref<Striker>& striker : strikers) {
        if (!striker)
            continue;
        const std::vector<StrikeOutput> outputs = striker->OnUpdate(predictions);
        std::set<int>& struck = m_HitsBuffer[striker->Id()];
        if (skill->AllowMultiHit())
            std::erase_if(struck, [&](int id) {
                return std::ranges::none_of(
                    outputs, [id](const StrikeOutput& o) { return o.Object && o.Object->InstanceId() == id; });
            });
        for (const StrikeOutput& output : outputs) {
            Engine::SceneObject* object = output.Object.Get();
            if (!object || object == &own || object->IsInside(own))
                continue;
            const int id = object->InstanceId();
            if (!skill->AllowMultiTargetHit() && targetHitId != -1 && targetHitId != id)
                continue;
            if (struck.contains(id))
                continue;
            targetHitId = id;
            accepted.push_back(output);
        }
    }
    for (const StrikeOutput& output : accepted) {
        Engine::SceneObject* object = output.Object.Get();
        if (!object || !attacker)
            continue;
        const Engine::Character* target = Engine::Character::Owning(*object);
        if (!attacker->IsPlayer() && !(target && target->IsPlayer()))
            continue;
        const int id = object->InstanceId();
        Resolve(skill, *object, output.Point, output.Limb, true);
        // A skill started by a handler of this blow keeps its own records.
        if (m_Run == run)
            m_HitsBuffer[output.StrikerOwnerId.Id()].insert(id);
    }
}

Engine::Vec3 AttackSkill::StrikeDirection(const Skill& skill) const
{
    switch (skill.Strike().Direction()) {
    case MeleeDirection::None:
        return Engine::Vec3(0);
    case MeleeDirection::Left:
        return {-1, 0, 0};
    case MeleeDirection::Right:
        return {1, 0, 0};
    case MeleeDirection::Forward:
        return {0, 0, 1};
    case MeleeDirection::Backwards:
        return {0, 0, -1};
    case MeleeDirection::Upwards:
        return {0, 1, 0};
    case MeleeDirection::Downwards:
        return {0, -1, 0};
    }
    throw std::invalid_argument("invalid melee direction");
}

void AttackSkill::Resolve(const std::shared_ptr<Skill>& skill, Engine::SceneObject& struck, Engine::Vec3 point,
                          const std::string& limb, bool fromStriker)
{
    Engine::Character& attacker = Character();
    // Held through the call: the handlers below may end this state or switch the attacker's stance.
    MeleeStance& attackerStance = Stance();
    const Engine::Scripting::Args args(&attacker.Object(), &struck);
    const int targetId = struck.InstanceId();
    if (!skill->CanHit(args))
        return;
    if (!fromStriker)
        RaiseUseHit();
    Engine::Scripting::Trigger::SendCommand(struck, {"on-melee-hit", &attacker.Object()});
    const Engine::Vec3 direction = attacker.Object().TransformDirection(StrikeDirection(*skill));
    const Engine::Vec3 local = struck.InverseTransformDirection(direction);
    const float power = skill->GetPower(args);
    const Engine::ShieldInput shieldInput{local, point, power};
    const Engine::ReactionInput reactionInput{local, power};

    const Engine::Ref<Engine::Character> target = Engine::Character::Owning(struck);
    if (!target || target->IsDead()) {
        if (const CanHit* marker = struck.Find<CanHit>(); marker && marker->AllowHits(&attacker))
            skill->OnHit(args, point, local);
        return;
    }
    // A dodged strike belongs to the dash; the target's stance never hears of it.
    if (target->Combat().IsDodging()) {
        target->Combat().GetDash().Dodge(args);
        return;
    }
    if (target->Combat().IsInvincible())
        return;
    MeleeStance& struckStance = target->Combat().RequestStance<MeleeStance>();
    struckStance.OnBeforeHit(&attacker, limb, targetId);
    attackerStance.IncrementHitCountForTarget(targetId);
    if (target && !target->Combat().IsInvincible()) {
        const Engine::BlockResult block =
            target->Combat().Block().ResolveBlock(args, shieldInput, skill->CanBlock(args), skill->CanParry(args));
        switch (block.output.type) {
        case Engine::BlockType::None:
        case Engine::BlockType::Break:
            skill->OnHit(args, point, local);
            break;
        case Engine::BlockType::Block:
            skill->OnBlocked(args, reactionInput);
            break;
        case Engine::BlockType::Parry:
            skill->OnParried(args, reactionInput);
            break;
        }
        if (const auto shield = std::dynamic_pointer_cast<Shield>(block.shield))
            shield->OnDefend(Engine::Scripting::Args(&struck, &attacker.Object()), block.output, reactionInput);
        else if (target)
            struckStance.Hit(attacker, skill, skill->CanFallback(), limb, attackerStance.GetHitCountForTarget(targetId),
                             reactionInput, direction, point);
    }
    if (target)
        struckStance.OnAfterHit(&attacker);
}

void AttackSkill::RegisterNonStrikerHit(Engine::Character& target, const std::string& limb)
{
    if (const std::shared_ptr<Skill> skill = ComboSkill)
        Resolve(skill, target.Object(), target.Object().Position(), limb, false);
}

void AttackSkill::ClearHits()
{
    for (auto& [id, struck] : m_HitsBuffer)
        struck.clear();
}

void AttackSkill::WhenExit()
{
    const std::vector<Engine::Ref<Striker>> strikers = m_Strikers;
    for (const Engine::Ref<Striker>& striker : strikers)
        if (striker)
            striker->OnStop();
    Engine::Character& character = Character();
    character.SetBusy(false);
    character.Motion().mayUseRootMotionPosition = true;
    character.Motion().mayUseRootMotionRotation = true;
    character.Motion().RemoveGravityInfluence(GRAVITY_INFLUENCE_KEY);
    if (collisionIgnored)
        IgnoreTargetCollision(false);
    if (const std::shared_ptr<Skill> skill = ComboSkill)
        skill->Stop(character, m_Cancel, m_Args);
}

} // namespace Melee
