#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace Vardello::LegacyBot {

/// A living enemy as the bot sees it.
struct SeenEnemy {
    Vec3 position;
    /// Whether a blow of his is under way.
    bool attacking = false;
    /// Whether he is one of the big fighters, as his build shows.
    bool heavy = false;
};

/// A tile of the inventory as the bot sees it: the item that it shows, and the button that opens its card.
struct SeenItemTile {
    std::string itemGuid;
    SceneObject* button = nullptr;
};

/// What the older game's bot may read of the older game, as a player reads the screen, the arrow and the signs. The
/// older scene implements it and fills its `Service<>` slot; nothing here changes the game.
class ILegacyGameSight {
public:
    virtual ~ILegacyGameSight() = default;

    // The player.
    virtual Vec3 PlayerPosition() const = 0;
    virtual bool PlayerIsDead() const = 0;
    /// Whether one of his combos is under way.
    virtual bool PlayerIsAttacking() const = 0;
    /// From 0 to 1.
    virtual float Health() const = 0;

    // The world.
    virtual std::vector<SeenEnemy> LivingEnemies() const = 0;
    /// The camp with the most fighters among those that keep a heavy one, if there is one.
    virtual std::optional<Vec3> HeavyCamp() const = 0;
    /// Where the practice dummy stands, if the yard has one.
    virtual std::optional<Vec3> TrainingDummy() const = 0;
    /// The nearest solid thing within that distance of the point that hides a fighter behind it: its middle and the
    /// radius of a circle round its footprint.
    virtual std::optional<std::pair<Vec3, float>> CoverNear(Vec3 point, float within) const = 0;
    /// Where the player stands for the building's popup, and where he steps for a station's offer.
    virtual Vec3 DoorOf(const std::string& constructionKey) const = 0;
    virtual Vec3 StationOf(const std::string& constructionKey) const = 0;

    // The story.
    /// Whether any quest has been completed.
    virtual bool FirstQuestDone() const = 0;
    /// Whether every quest is completed.
    virtual bool StoryFinished() const = 0;
    /// Where the running quest's step points, if a quest runs and its target is in the world.
    virtual std::optional<Vec3> StepTarget() const = 0;
    virtual bool IsDialogStep() const = 0;
    /// The camp that keeps the enemies which the running step wants dead, if it wants any.
    virtual std::optional<Vec3> StepCamp() const = 0;
    /// The key of the running quest's step; empty between two quests.
    virtual std::string StepKey() const = 0;
    /// Where those stand who offer a quest not taken yet.
    virtual std::vector<Vec3> QuestGivers() const = 0;

    // The wallet, and what the buttons of the buildings and stations would allow.
    /// As the header shows them.
    virtual double Coins() const = 0;
    virtual bool CanRest() const = 0;
    virtual bool CanBuyEnergy() const = 0;
    /// Whether there is less energy than the gym's training takes.
    virtual bool NeedsEnergy() const = 0;
    virtual bool CanTrain(const std::string& constructionKey) const = 0;
    /// The ids of the items in the bag that are not worn.
    virtual std::vector<std::string> UnwornItems() const = 0;
    /// Whether the mini-game's pointer stands over its green zone.
    virtual bool IsPointerOnGreen() const = 0;

    // The HUD's buttons and tiles, or null where there is none.
    virtual SceneObject* ShieldButton() const = 0;
    virtual SceneObject* InventoryButton() const = 0;
    /// The combo buttons, the strongest first; the big one, of the charged blow, is last.
    virtual std::vector<SceneObject*> ComboButtons() const = 0;
    /// The inventory's tiles in their order, while the inventory shows them.
    virtual std::vector<SeenItemTile> ItemTiles() const = 0;
};

} // namespace Vardello::LegacyBot
