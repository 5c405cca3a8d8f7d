/*
 * Declares read-only questions with no fields behind them, so that an instance has nothing to set
 * up or refresh. The lookups stay in the source file, which keeps the older game's own headers
 * away from whoever includes this one.
 */
#pragma once

#include "devtools/legacybot/ILegacyGameSight.h"

namespace Vardello::Content {

/// The older game as its bot sees it: read from the older root's models, units and windows.
class LegacyGameSight final : public LegacyBot::ILegacyGameSight {
public:
    /// Fills the bot's slot with the older scene's sight.
    static void Install();

    Vec3 PlayerPosition() const override;
    bool PlayerIsDead() const override;
    bool PlayerIsAttacking() const override;
    float Health() const override;

    std::vector<LegacyBot::SeenEnemy> LivingEnemies() const override;
    std::optional<Vec3> HeavyCamp() const override;
    std::optional<Vec3> TrainingDummy() const override;
    // The pair holds the cover's middle on the ground and the radius round it; empty when nothing
    // lies closer than within.
    std::optional<std::pair<Vec3, float>> CoverNear(Vec3 point, float within) const override;
    Vec3 DoorOf(const std::string& constructionKey) const override;
    // Throws for a key without a station, as DoorOf does for one without a building.
    Vec3 StationOf(const std::string& constructionKey) const override;

    bool FirstQuestDone() const override;
    bool StoryFinished() const override;
    std::optional<Vec3> StepTarget() const override;
    bool IsDialogStep() const override;
    std::optional<Vec3> StepCamp() const override;
    std::string StepKey() const override;
    std::vector<Vec3> QuestGivers() const override;

    double Coins() const override;
    bool CanRest() const override;
    bool CanBuyEnergy() const override;
    bool NeedsEnergy() const override;
    bool CanTrain(const std::string& constructionKey) const override;
    std::vector<std::string> UnwornItems() const override;
    bool IsPointerOnGreen() const override;

    // Null when the window has no such button set.
    SceneObject* ShieldButton() const override;
    SceneObject* InventoryButton() const override;
    std::vector<SceneObject*> ComboButtons() const override;
    std::vector<LegacyBot::SeenItemTile> ItemTiles() const override;
};

} // namespace Vardello::Content
