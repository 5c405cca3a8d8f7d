#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "foundation/Prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Vardello::Loot {
class ShardsLoot;
struct SimLootConfig;
} // namespace Vardello::Loot

namespace Vardello {

/// The card that springs up, in a glow, for picked-up combo shards. When a part other than a glow is missing, it
/// builds a plain look of its own.
class ComboShardRewardPopupView final : public UiComponent {
public:
    static constexpr Color ShardColor{0.69f, 0.44f, 1};

    /// One layer of light behind the card.
    struct Glow {
        /// Its alpha is the strongest that the layer gets.
        Color color;
        float startScale;
        float bloomScale;
        Ref<Image> image{};
    };

    Ref<CanvasGroup> canvasGroup;
    /// What the animation scales.
    Ref<RectTransform> root;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> badge;
    Ref<Text> label;
    Glow glow{{0.59f, 0.24f, 1, 0.78f}, 0.58f, 1.18f};
    Glow glowCore{{0.94f, 0.66f, 1, 0.62f}, 0.38f, 1.05f};
    Glow glowRing{{0.76f, 0.42f, 1, 0.42f}, 0.55f, 1.55f};

    std::string labelText = "SHARDS";
    std::string newComboLabelText = "NEW COMBO";
    Color newComboLabelColor{1, 0.85f, 0.25f};

    float startScale = 0.25f;
    float overshootScale = 1.12f;
    float dipScale = 0.96f;
    float settleOvershootScale = 1.04f;
    float fadeInDuration = 0.18f;
    float overshootDuration = 0.28f;
    float dipDuration = 0.12f;
    float settleDuration = 0.12f;
    float holdDuration = 1.35f;
    float fadeOutDuration = 0.32f;

    float glowPulseScale = 1.08f;
    float glowFadeInDuration = 0.18f;
    float glowBloomDuration = 0.36f;
    /// Of one swell, or one shrink.
    float glowPulseDuration = 0.52f;
    float glowRingDuration = 0.78f;
    float glowRotationDegrees = 24;

    /// Shows the card, and calls back once it has faded. Without a configuration it has no rarity background.
    void Play(const Loot::ShardsLoot& loot, const Loot::SimLootConfig* config, bool isNewCombo,
              std::function<void()> onFinished);
    /// Hides it at once, without the callback.
    void Stop();
    void HideInstant();
    bool IsPlaying() const { return isPlaying; }

    /// A soft white disc.
    static Sprite GetGlowSprite();

private:
    void OnCreate() override;

    void EnsureView();
    void BuildFallbackView();
    void ShowReward(const Loot::ShardsLoot& loot, const Loot::SimLootConfig* config, bool isNewCombo);
    void AnimateCard(std::function<void()> onFinished);
    void AnimateGlow();
    void Bloom(const Glow& layer, float pulseScale, float pulseDuration, float end);

    Tween sequence;
    Tween glowSequence;
    bool isPlaying = false;
};

} // namespace Vardello
