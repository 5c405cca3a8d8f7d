#pragma once

#include "foundation/Prelude.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vardello {
class PlayerController;
}

namespace Vardello::Loot {

class ALootable;

/// Records are shared by whoever holds them: a unit's prerolled list, a pickup, a quest, the pending queue.
using LootPtr = std::shared_ptr<ALootable>;
using LootList = std::vector<LootPtr>;

/// One reward, which knows whether the player can take it now and how to give itself.
class ALootable {
public:
    explicit ALootable(double amount = 1) : amount(amount) {}
    virtual ~ALootable() = default;

    double amount;

    /// Records of one kind and one stack key merge; the amount plays no part.
    bool Equals(const ALootable& other) const;
    virtual std::string StackKey() const = 0;
    /// One of LootViewNames: selects the reward card and the ground limit.
    virtual std::string LootViewKey() const = 0;
    /// A card to show in place of the one registered for the view key; empty by default.
    virtual Template ViewPrefabOverride() const { return {}; }
    virtual std::optional<Color> LootColor() const { return std::nullopt; }

    virtual bool CanCollect(const PlayerController* player) const = 0;
    /// Gives the reward without asking CanCollect, dropping what does not fit. Nothing without a player.
    virtual void Collect(PlayerController* player) const = 0;

    /// A separate record of the same kind and fields.
    virtual LootPtr Clone() const = 0;
    /// For logs.
    virtual std::string ToString() const = 0;

protected:
    ALootable(const ALootable&) = default;
};

} // namespace Vardello::Loot
