#pragma once

#include "combat/combos/CombatTechniques.h"
#include "foundation/Prelude.h"
#include "foundation/services/ListBackedDictionary.h"

namespace Engine {
class Animator;
class CameraImpulseSource;
class NavAgent;
} // namespace Engine

namespace Vardello {

class AnimComboController;
class ComboExecutor;

/// Where on a fighter a strike with each limb lands.
using Strikers = ListBackedDictionary<Combat::StrikePointType, Ref<SceneObject>>;

/// The parts of a unit's scene object, wired by its template. Any of them may be missing.
class UnitBody {
public:
    Ref<NavAgent> agent;
    Ref<ComboExecutor> comboExecutor;
    Ref<CameraImpulseSource> cameraShakeImpulse;
    /// The root of the visible model.
    Ref<SceneObject> modelRoot;
    Ref<SceneObject> footPoint;
    Ref<SceneObject> healthBarPoint;
    Strikers strikers;
    /// Played where its blows land, and where it vanishes.
    Template hitEffect;
    Template goneEffect;

    /// Shows the model when true, and hides it when false.
    void HideModel(bool visible);
    /// What its combo executor animates with, and the animator behind that; either may be null.
    AnimComboController* AnimationDriver() const;
    Animator* FindAnimator() const;
    /// Sets a flag of that animator, if there is one.
    void SetAnimatorFlag(const char* flag, bool value);
    void PlayHitReaction();
    bool IsPlayingCombo() const;
    /// Stops the combo that it is playing, if any.
    void CancelCombo();

    /// The agent, provided that it is enabled and on the navigation mesh.
    NavAgent* WalkingAgent() const;
    void SetAgentEnabled(bool enabled);
    void ChangeAgentSpeed(float speed);
    /// These need a WalkingAgent. A stopped agent slows down; a halted one stands at once.
    void SetAgentStopped(bool stopped);
    void HaltAgent();
    void HaltAndForgetPath();
    /// Lets the agent go, towards the point.
    void WalkTo(Vec3 destination);

protected:
    ~UnitBody() = default;
};

} // namespace Vardello
