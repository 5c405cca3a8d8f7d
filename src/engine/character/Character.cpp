#include "engine/character/Character.h"

#include "engine/animation/Animator.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterGestures.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/CharacterStates.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Player.h"

#include <algorithm>

namespace Engine {

Character::Character()
    : motion(std::make_unique<CharacterMotion>(*this)), gestures(std::make_unique<CharacterGestures>(*this)),
      states(std::make_unique<CharacterStates>(*this)), combat(std::make_unique<CharacterCombat>(*this))
{
}

Character::~Character() = default;

Character* Character::Owning(const SceneObject& object)
{
    return object.FindInParents<Character>();
}

Character* Character::Player()
{
    const auto& members = Roster<Character>::Members();
    const auto player = std::ranges::find_if(members, &Character::IsPlayer);
    return player != members.end() ? *player : nullptr;
}

float Character::Time() const
{
    return Time::Now(timeMode);
}

float Character::DeltaTime() const
{
    return Time::Delta(timeMode);
}

std::int64_t Character::Frame() const
{
    return Time::FrameCount();
}

NavAgent* Character::Agent() const
{
    return Object().Find<NavAgent>();
}

Collider* Character::GetCollider() const
{
    return Object().Find<Collider>();
}

Animator* Character::GetAnimator() const
{
    return animator;
}

void Character::OnCreate()
{
    // Scripts find the player through the characters; the lookup is the same for all of them.
    Scripting::SetPlayerLookup([] {
        Character* player = Player();
        return player ? &player->Object() : nullptr;
    });
    // The character turns itself, towards its way or its target.
    if (NavAgent* agent = Agent())
        agent->updateRotation = false;
    animator = Object().FindInChildren<Animator>(Inactive::Include);
    // Strikers ride on bones, so the pose must be right also where no camera looks.
    if (animator)
        animator->alwaysPose = true;
}

void Character::OnEnable()
{
    Roster<Character>::Join(*this);
    // A character taken from a pool has been put somewhere new; that is no step of its own.
    motion->Settle();
}

void Character::OnDisable()
{
    Roster<Character>::Leave(*this);
}

void Character::OnUpdate()
{
    const float dt = DeltaTime();
    motion->Update(dt);
    combat->Update(dt);
}

void Character::OnLateUpdate()
{
    if (!animator)
        return;
    const RootMotion root = animator->TakeRootMotion();
    const SceneObject* space = animator->Object().Parent();
    if (motion->mayUseRootMotionPosition && SqrLength(root.position) > 0)
        motion->Move(space ? space->TransformDirection(root.position) : root.position);
    if (motion->mayUseRootMotionRotation)
        motion->SetRotation(motion->Rotation() * root.rotation);
}

} // namespace Engine
