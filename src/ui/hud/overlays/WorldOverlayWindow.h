#pragma once

#include "combat/units/CombatListeners.h"
#include "economy/loot/LootWindows.h"
#include "foundation/ui/ScreenLabelBoard.h"
#include "foundation/ui/SimWindowBase.h"
#include "foundation/ui/StyleAsset.h"
#include "ui/hud/overlays/ComboShardRewardQueue.h"
#include "ui/hud/overlays/WorldFloatingTextView.h"
#include "ui/hud/overlays/WorldPopups.h"

#include <limits>

namespace Vardello {

class EnergyFullToast;

/// The always-open layer of short-lived feedback over the world: damage, heals, pickups, alerts, shard cards, and the
/// popups of doors and closed zones. While it is closed, or lacks an anchor or a template, a call shows nothing.
class WorldOverlayWindow final : public SimWindowBase, public ICombatTexts, public Loot::ILootTexts {
public:
    static constexpr const char* EnergyFullMessageLocKey = "ENERGY_FULL_GO_TRAIN";

    /// Both carry a WorldFloatingTextView.
    Template viewPrefab;
    Template alertViewPrefab;
    /// The energy counter that hops over the player.
    Template energyFullViewPrefab;
    Template comboShardRewardPopupPrefab;

    Ref<RectTransform> viewsRoot;
    /// A child of viewsRoot that follows the player.
    Ref<RectTransform> playerScreenAnchor;
    /// The doors' and zones' popups, which are served while the window is open.
    Ref<WorldPopups> popups;
    /// Each shows only its newest text, but for the alerts.
    FloatingTextLane dealtHands, dealtLegs, dealtSpin, dealtJump, received, heals;
    FloatingTextLane alerts{3};

    float holdDuration = 0.9f;
    float fadeDuration = 0.6f;
    float popInStartScale = 0.4f;
    float popInDuration = 0.18f;
    float popInOvershoot = 1.6f;

    Color damageDealtColor = Colors::White;
    Color damageReceivedColor = Colors::Red;
    Color healColor = Colors::Green;
    Color critColor{1, 0.6f, 0.1f};
    Color energyFullAlertColor{1, 0.85f, 0.25f};
    /// Replaces the built-in colours of "strong", "weak" and "neutral".
    std::shared_ptr<const ColorStyleAsset> defenseDamageColorStyle;

    /// The least game time between two throttled texts of one caller, and of any two callers.
    float perItemCooldown = 2.5f;
    float globalCooldown = 0.5f;
    /// Equal pickups that follow each other within this many seconds add up to one number.
    float lootPickupMergeWindow = 0.75f;
    Vec2 energyFullToastOffset{0, 110};
    float energyFullToastCooldown = 2;
    /// Stands in when the texts lack the key.
    std::string energyFullMessage = "Энергия полная — иди тренируйся!";

    /// For developer tools: a floating text has appeared at this screen point.
    Event<const FloatingText&, Vec2> OnTextSpawned;

    bool IsConstant() const override { return true; }
    void RegisterService() override;

    void SpawnDamageDealt(int amount, bool isCrit, Combat::CombatTechniques technique,
                          std::optional<float> defenseResistance) override;
    void SpawnDamageReceived(int amount) override;
    void SpawnHeal(const std::string& text, std::optional<Color> overrideColor,
                   const std::string& rightIconKey) override;
    bool TrySpawnHealThrottled(float& lastItemTime, const std::string& text) override;
    void SpawnLootPickup(const Loot::ALootable& loot, std::optional<Color> overrideColor) override;
    bool TrySpawnEnergyFullToast() override;
    /// An empty icon key shows no icon.
    void SpawnAlert(const std::string& text, Color color, const std::string& leftIconKey = {});
    void ShowComboShardRewardPopup(const Loot::ShardsLoot& loot, bool isNewCombo) override;

    /// Empty for no technique.
    static std::string GetTechniqueIconKey(Combat::CombatTechniques technique);
    /// The colour beside the first style name equal to the key; false, with a zero colour, without an asset or such a
    /// name.
    static bool TryGetStyleColor(const ColorStyleAsset* asset, std::string_view key, Color& color);

private:
    static constexpr float Never = -std::numeric_limits<float>::infinity();

    /// The run of equal pickups that the newest heal text adds up.
    struct LootPickupToastState {
        Loot::LootPtr total;
        float lastTime = Never;
    };

    void OnOpen() override;
    void OnClose() override;
    void OnAfterCamera() override;
    /// Keeps the newest texts of the lanes off the HUD, the bars, the shard card and each other: what the player
    /// suffers first.
    void KeepTextsApart(LabelSpreader& board);
    /// Keeps all that the energy toast shows, over the whole of its hop, off what is placed before it.
    void KeepEnergyToastClear(LabelSpreader& board);
    /// Keeps the shard card, while one shows, off the HUD; what is placed after it keeps off the card.
    void KeepCardClear(LabelSpreader& board);

    FloatingTextLane& LaneOf(Combat::CombatTechniques technique);
    Color ResistanceColor(float resistance) const;
    void Spawn(FloatingTextLane& lane, const Template& source, const FloatingText& content);

    ComboShardRewardQueue comboShardRewardQueue;
    /// The card that the nudge holds aside.
    Ref<ComboShardRewardPopupView> nudgedCard;
    LabelNudge cardNudge;
    LootPickupToastState lootPickupToast;
    /// Holds the energy toast where it hops, and moves aside with it from what the board holds.
    Ref<RectTransform> energyToastHolder;
    Ref<EnergyFullToast> energyToast;
    LabelNudge energyToastNudge;
    float globalLastThrottledTime = Never;
    float lastEnergyFullToastTime = Never;
};

} // namespace Vardello
