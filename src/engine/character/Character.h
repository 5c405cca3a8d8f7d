#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Animator;
class CharacterCombat;
class CharacterGestures;
class CharacterMotion;
class CharacterStates;
class Collider;
class NavAgent;
class SceneObject;

/// A fighter or walker that the game drives through its parts: motion, animation and combat. It stands on the
/// navigation agent and collider of its own object and on the first animator below it when it is created, all
/// optional.
/// Each frame it moves, then updates its combat, on its own clock; after animation it follows its root motion.
class Character final : public Component {
public:
    Character();
    ~Character() override;

    /// The clock of its timers, moves and animations.
    Clock timeMode = Clock::Scaled;

    /// The character on the object or the nearest one above it, active or not; or null.
    static Character* Owning(const SceneObject& object);
    /// The enabled character marked as the player; null when there is none.
    static Character* Player();

    /// The player's character walks by the "Move" input while it is controllable.
    bool IsPlayer() const { return player; }
    void SetPlayer(bool value) { player = value; }
    /// A dead character does not walk by input.
    bool IsDead() const { return dead; }
    void SetDead(bool value) { dead = value; }
    /// Busy while an attack or a reaction runs: the player's input does not move it.
    bool IsBusy() const { return busy; }
    void SetBusy(bool value) { busy = value; }
    /// Whether the player's input reaches it (a window may take control away).
    bool IsControllable() const { return controllable; }
    void SetControllable(bool value) { controllable = value; }

    /// Now on its own clock, in seconds.
    float Time() const;
    /// This frame's length on its own clock.
    float DeltaTime() const;
    /// The engine's frame number.
    std::int64_t Frame() const;

    /// Its parts, which live as long as it does.
    CharacterMotion& Motion() const { return *motion; }
    CharacterGestures& Gestures() const { return *gestures; }
    CharacterStates& States() const { return *states; }
    CharacterCombat& Combat() const { return *combat; }

    /// The agent and collider of its own object, and its animator; each may be null.
    NavAgent* Agent() const;
    Collider* GetCollider() const;
    Animator* GetAnimator() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// After animation: moves it by its gestures' root motion.
    void OnLateUpdate() override;

    std::unique_ptr<CharacterMotion> motion;
    std::unique_ptr<CharacterGestures> gestures;
    std::unique_ptr<CharacterStates> states;
    std::unique_ptr<CharacterCombat> combat;
    /// Looked up once: a fighter's model is a deep tree, and the animator is wanted every frame.
    Ref<Animator> animator;
    bool player = false;
    bool dead = false;
    bool busy = false;
    bool controllable = true;
};

} // namespace Engine
