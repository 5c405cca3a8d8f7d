#pragma once

namespace Engine {
class Character;
}

namespace Content::Scripts::Units {

/// What the older screens ask of the player; the player fills its slot with himself.
class IPlayer {
public:
    virtual ~IPlayer() = default;
    /// His health now, between 0 and MaxHealth.
    virtual double Health() const = 0;
    /// Sets his health now, as a rest does; the caller keeps it within 0 and MaxHealth.
    virtual void SetHealth(double value) = 0;
    /// His framework character, whose control a dialog takes away while it is open.
    virtual Engine::Character& Character() = 0;
    /// Brings him back to life after the death screen.
    virtual void Revive() = 0;
    /// His health when whole, as his stats give it now.
    virtual double MaxHealth() const = 0;
};

} // namespace Content::Scripts::Units
