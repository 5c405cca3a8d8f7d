#pragma once

#include "ui/hud/overlays/WorldViews.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Vardello {

class EnemyDefenseStrip;
class EnemyLootPreviewItemView;
class LabelSpreader;
class Unit;

/// A unit's health, with what it resists and what it will drop. A loss shows at once, and a trail follows it.
class UnitHealthBarView final : public BaseView, public IWorldViewElement<Unit> {
public:
    /// All that is drawn; shown while the unit is visible and can be targeted.
    Ref<SceneObject> content;
    Ref<Image> healthFill;
    /// The trail.
    Ref<Image> healthBackgroundFill;
    /// This and all below are optional. It shows where a running heal will end.
    Ref<Image> healthHealFill;
    Ref<Text> healthText;
    Ref<RectTransform> lootPreviewContainer;
    Template lootItemPrefab;
    Ref<EnemyDefenseStrip> defenseContainer;
    /// Holds those two. It fades out in a fight, except over the player's target, or a crowd would bury its own bars.
    Ref<CanvasGroup> details;

    void Bind(Unit& subject) override;
    void Unbind() override;
    void Process(float deltaTime);
    void Tick(const Camera& camera, const RectTransform& root) override;
    /// Moves the bar, after Tick, to the nearest place on the screen where it covers nothing placed on the board
    /// before it, and claims it.
    void GiveWay(LabelSpreader& board);

private:
    float Share(double hp) const;
    void ReadHealth();
    /// Shows the health as it is, without a trail.
    void Snap();
    void UpdateFill();
    void UpdateTrail(float deltaTime);
    void UpdateLootPreview();
    void FadeDetails(float deltaTime);
    void UpdateDefenseIcons();

    Ref<Unit> unit;
    double cachedHp = 0;
    double cachedHpMax = 0;
    /// How long the trail still waits, and the share of the bar that it then covers in a second.
    float remainingTimeToChange = 0;
    float speed = 0;
    std::vector<Ref<EnemyLootPreviewItemView>> lootViews;
    Scope binding;
};

} // namespace Vardello
