#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Tracked.h"

#include <cstdint>

namespace Engine {

class Character;

/// One way of fighting that a character has, such as melee. A character holds at most one stance of each kind,
/// made on the first request for it (see CharacterCombat::RequestStance). A kind is a subclass with a static
/// `ID` (a StableHash of its name) and a public default constructor, so that kinds can be added above the engine.
class Stance : public Tracked {
public:
    ~Stance() override;

    /// The kind's id.
    virtual std::int32_t Id() const = 0;
    /// The owner; null until the stance is first enabled.
    Character* GetCharacter() const { return character; }
    void SetCharacter(Character* value) { character = value; }
    /// Between Enable and Disable.
    bool IsEnabled() const { return enabled; }

    /// Starts it for the character, which becomes its owner.
    virtual void Enable(Character& owner);
    /// Stops it; the character no longer updates it.
    virtual void Disable(Character& owner);
    /// Once a frame while it is enabled, from the character's update.
    virtual void Update() {}

private:
    Ref<Character> character;
    bool enabled = false;
};

} // namespace Engine
