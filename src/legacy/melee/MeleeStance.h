#pragma once

#include "engine/character/CombatRecords.h"
#include "engine/character/Stance.h"
#include "engine/core/Event.h"
#include "engine/core/Strings.h"
#include "engine/scripting/Args.h"
#include "legacy/melee/Attacks.h"
#include "legacy/melee/Input.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class Reaction;
}

namespace Melee {

class MeleeWeapon;
class Skill;

/// A framework character's melee fighting: the single door through which everything outside the module feeds key
/// input, starts skills and reactions, cancels, and learns of hits. It owns the input buffer, the attack state
/// machine and the count of hits that its skills have landed on each target.
class MeleeStance final : public Engine::Stance {
public:
    /// The stance's id among the character's stances.
    static constexpr std::int32_t ID = Engine::StableHash("Melee");

    /// What a struck character's stance reports of one hit.
    struct HitEventData {
        Engine::Character* Attacker = nullptr;
        Engine::ReactionInput ReactionInput;
        /// The strike's direction in world space.
        Engine::Vec3 Direction;
        std::string Limb;
        /// The attacker's count for this target after this hit: 1 for the first.
        int HitNumber = 0;
        Engine::Vec3 Point;
    };

    /// A stance with an empty buffer and no attack; it takes its character when enabled.
    MeleeStance();
    ~MeleeStance() override;

    /// This stance's ID.
    std::int32_t Id() const override { return ID; }
    /// The owner, once enabled.
    Engine::Character* Character() const { return GetCharacter(); }
    /// (the character's object, its primary target), made at the first enable.
    Engine::Scripting::Args& Args() { return args; }
    Melee::Input& Input() { return m_Input; }
    Melee::Attacks& Attacks() { return *m_Attacks; }

    /// The character's stance hooks: enabling starts with no attack and an empty buffer; the frame runs the attack.
    void Enable(Engine::Character& owner) override;
    void Disable(Engine::Character& owner) override;
    void Update() override;

    /// The phase of the attack now, and the buffer's window in seconds.
    MeleePhase CurrentPhase() const { return m_Attacks->Phase(); }
    float BufferWindow() const { return m_Input.BufferWindow; }
    void SetBufferWindow(float seconds) { m_Input.BufferWindow = seconds; }

    /// A key went down and is held.
    void InputCharge(MeleeKey key) { m_Input.InputCharge(key); }
    /// A key was tapped or released.
    void InputExecute(MeleeKey key) { m_Input.InputExecute(key); }
    /// Plays the skill at once, outside any combo; a null target is the primary target.
    void PlaySkill(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<Skill> skill, Engine::SceneObject* target);
    /// Plays a reaction to the source: the one given, or with fallback the character's own hit reaction.
    void PlayReaction(Engine::SceneObject* source, Engine::ReactionInput input,
                      std::shared_ptr<Engine::Reaction> reaction, bool canFallback);
    /// The same, for so many seconds; the hit counts are then cleared.
    void PlayReaction(Engine::SceneObject* source, Engine::ReactionInput input,
                      std::shared_ptr<Engine::Reaction> reaction, bool canFallback, float duration);
    /// Back to no attack at once, and the buffer emptied.
    void ForceCancel();
    /// Ends the attack where it may be ended; the buffer is emptied only when it was.
    void TryToCancel();
    bool LastCancelSuccessful = false;

    /// While a skill plays: its strikers may strike everyone again.
    void ResetHitsBuffer() { m_Attacks->ResetHitsBuffer(); }
    /// While a skill plays: resolves a hit of it on the target without a striker.
    void RegisterNonStrikeHit(Engine::Character& target, const std::string& limb);
    /// While one of this stance's blows is being settled: whether that blow alone may make its target fall back. The
    /// skill keeps its own flag, so the next blow, of this fighter or another, starts from it again.
    void ChangeFallbackLogic(bool canFallback);

    /// One blow of a skill of this stance, open while it is being settled on one target: what the blow decides goes
    /// with it, never into the skill that every fighter shares. Blows nest; closing one reopens the one it interrupted.
    class OpenBlow {
    public:
        /// Opens the blow with the skill's own fallback flag; the stance outlives it.
        OpenBlow(MeleeStance& stance, const Skill& skill);
        ~OpenBlow();
        OpenBlow(const OpenBlow&) = delete;
        OpenBlow& operator=(const OpenBlow&) = delete;

        /// Whether the blow may make its target fall back, as the before-hit handlers left it.
        bool CanFallback() const { return canFallback; }

    private:
        friend class MeleeStance;

        MeleeStance& stance;
        OpenBlow* interrupted;
        bool canFallback;
    };

    /// How many blows of the current skill have landed on each target: counted by the hit resolver, cleared by a
    /// reaction and by a hit on this stance's character.
    int GetHitCountForTarget(int targetId) const;
    void IncrementHitCountForTarget(int targetId) { ++m_HitCounts[targetId]; }
    void ResetHitCounts() { m_HitCounts.clear(); }

    /// The receiving end of a resolved hit: poise, the fallback reaction, and EventOnHit.
    void Hit(Engine::Character& attacker, const std::shared_ptr<Skill>& skill, bool canFallback,
             const std::string& limb, int hitNumber, Engine::ReactionInput reactionInput, Engine::Vec3 direction,
             Engine::Vec3 point);
    /// The pair's target follows the character's primary target.
    void OnChangeTarget(Engine::SceneObject* target) { args.ChangeTarget(target); }

    /// Raise the events below: the attack states tell of a combo item used and played, the hit resolver of a blow
    /// before and after it is settled.
    void OnUseHit(int comboRootId, int hitIndex) { EventOnUseHit.Raise(comboRootId, hitIndex); }
    void OnPlayHit(int comboRootId, int hitIndex) { EventOnPlayHit.Raise(comboRootId, hitIndex); }
    void OnBeforeHit(Engine::Character* attacker, const std::string& limb, int targetId)
    {
        EventOnBeforeHit.Raise(attacker, limb, targetId);
    }
    void OnAfterHit(Engine::Character* attacker) { EventOnAfterHit.Raise(attacker); }

    /// A key was buffered as held or as tapped.
    Engine::Event<MeleeKey> EventInputCharge;
    Engine::Event<MeleeKey> EventInputExecute;
    /// With the combo's root id and the item's place in the chain.
    Engine::Event<int, int> EventOnPlayHit;
    Engine::Event<int, int> EventOnUseHit;
    Engine::Event<const HitEventData&> EventOnHit;
    /// With the attacker, the limb and the id of the struck object.
    Engine::Event<Engine::Character*, const std::string&, int> EventOnBeforeHit;
    Engine::Event<Engine::Character*> EventOnAfterHit;

private:
    void OnInputCharge(MeleeKey key) { EventInputCharge.Raise(key); }
    void OnInputExecute(MeleeKey key) { EventInputExecute.Raise(key); }

    Melee::Input m_Input;
    std::unique_ptr<Melee::Attacks> m_Attacks;
    // Ordered by id so that nothing depends on hashing.
    std::map<int, int> m_HitCounts;
    /// The blow being settled now; null between blows.
    OpenBlow* openBlow = nullptr;
    Engine::Scripting::Args args;
    bool hasArgs = false;
    /// Owns the subscriptions to the character and the buffer; ended on disable.
    Engine::Scope subscriptions;
};

/// The melee stance of the character on the object or above it, made when it has none; null without a character.
MeleeStance* StanceOf(Engine::SceneObject* object);
/// Ends at once the attack that the character's melee stance is playing; nothing when it has no stance.
void ForceCancelAttack(Engine::Character& character);

} // namespace Melee
