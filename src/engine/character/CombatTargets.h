#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

class Character;
class SceneObject;

/// Whom a character fights: one primary target, and the candidates that it may pick from.
class CombatTargets {
public:
    /// The owner outlives this.
    explicit CombatTargets(const Character& owner) : owner(owner) {}

    /// Raised with the new primary target, or null, whenever it changes.
    Event<SceneObject*> EventChangeTarget;

    /// Null when there is none or it has been destroyed.
    SceneObject* Primary() const { return primary; }
    bool HasPrimary() const { return Primary() != nullptr; }
    /// Null clears it. Only a change is told of.
    void SetPrimary(SceneObject* target);
    void ClearPrimary() { SetPrimary(nullptr); }

    /// Adding one twice keeps one.
    void AddCandidate(SceneObject& candidate);
    void RemoveCandidate(const SceneObject& candidate);
    /// The living candidates, in the order added.
    std::vector<SceneObject*> Candidates() const;
    /// Makes the nearest active candidate that is not a dead character the primary target, or clears it when there
    /// is none.
    void SelectClosest();

private:
    const Character& owner;
    Ref<SceneObject> primary;
    /// Whether the last target told of was an object.
    bool hadPrimary = false;
    std::vector<Ref<SceneObject>> candidates;
};

} // namespace Engine
