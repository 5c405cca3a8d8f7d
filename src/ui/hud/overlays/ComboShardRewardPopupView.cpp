/*
 * Shows one reward card with two tween sequences that run side by side, one for the card and one
 * for up to three layers of glow. Play makes sure the parts exist, stops whatever was running,
 * fills in the reward and starts both. The card's sequence decides when the show is over: on
 * completion it calls Stop, which kills both sequences and hides the object, and then reports
 * back. Parts that are not assigned are built in code by EnsureView.
 */
#include "ui/hud/overlays/ComboShardRewardPopupView.h"

#include "combat/Balance/ComboBalance.h"
#include "economy/loot/LootKinds.h"
#include "economy/loot/SimLootConfig.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"

namespace Vardello {

namespace {

// A floor for durations, so that differences and divisors taken from the tunable fields cannot
// reach zero or below.
constexpr float Least = 0.01f;

template <class Part, class... Args>
Part& AddPart(const UiComponent& parent, std::string name, Vec2 size, Vec2 position, Args&&... args)
{
    RectTransform& rect = RectTransform::Create(std::move(name), parent.Object());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    Part& part = rect.Object().Add<Part>(std::forward<Args>(args)...);
    // The parts are only for show and must not catch taps.
    part.raycastTarget = false;
    return part;
}

} // namespace

void ComboShardRewardPopupView::OnCreate()
{
    EnsureView();
    // Under a hidden overlay it is created only when that returns, perhaps in the middle of a card.
    if (!isPlaying)
        HideInstant();
}

void ComboShardRewardPopupView::Play(const Loot::ShardsLoot& loot, const Loot::SimLootConfig* config, bool isNewCombo,
                                     std::function<void()> onFinished)
{
    EnsureView();
    // A card that is still running is cut short here, and its onFinished does not run.
    Stop();
    ShowReward(loot, config, isNewCombo);
    // Set before the object is activated, because activation may be what first runs OnCreate, and
    // that hides the popup unless it is playing.
    isPlaying = true;
    Object().SetActive(true);
    AnimateCard(std::move(onFinished));
    AnimateGlow();
}

void ComboShardRewardPopupView::Stop()
{
    sequence.Kill();
    glowSequence.Kill();
    isPlaying = false;
    HideInstant();
}

void ComboShardRewardPopupView::HideInstant()
{
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    Object().SetActive(false);
}

void ComboShardRewardPopupView::ShowReward(const Loot::ShardsLoot& loot, const Loot::SimLootConfig* config,
                                           bool isNewCombo)
{
    const ComboRarity rarity = Balance::ComboBalance::GetComboRarityByKey(loot.comboKey);
    background->SetSprite(config ? config->GetComboRarityBackgroundSprite(rarity) : Sprite());
    // Without a configuration, or without a sprite for the rarity, the image is switched off
    // rather than left on with nothing to draw.
    background->SetEnabled(static_cast<bool>(background->GetSprite()));
    RawImageExtensions::ApplyIconByKey(*icon, loot.StackKey());
    badge->SetText(fmt::format("×{}", FormatUtils::RoundToIntUnsafe(loot.amount)));
    label->SetText(isNewCombo ? newComboLabelText : labelText);
    label->SetColor(isNewCombo ? newComboLabelColor : ShardColor);
}

void ComboShardRewardPopupView::AnimateCard(std::function<void()> onFinished)
{
    SceneObject& card = root->Object();
    card.SetLocalScale(startScale);
    // The first scaling is joined to the fade-in, so both start together; the later steps follow
    // one another. With the default values the card goes from 0.25 to 1.12, 0.96, 1.04 and finally
    // 1, then holds and fades.
    sequence = Tweens::Sequence(*this)
                   .Append(Tweens::Fade(*canvasGroup, 1, fadeInDuration))
                   .Join(Tweens::Scale(card, overshootScale, overshootDuration).SetEase(Ease::OutBack, 1.25f))
                   .Append(Tweens::Scale(card, dipScale, dipDuration))
                   .Append(Tweens::Scale(card, settleOvershootScale, settleDuration))
                   .Append(Tweens::Scale(card, 1, settleDuration))
                   .AppendInterval(holdDuration)
                   .Append(Tweens::Fade(*canvasGroup, 0, fadeOutDuration).SetEase(Ease::InQuad))
                   .OnComplete([this, onFinished = std::move(onFinished)] {
                       // Stop has to come before the callback. ComboShardRewardQueue::PlayNext
                       // returns early while IsPlaying() is true, and a Stop made afterwards would
                       // hide the card that the callback had just started.
                       Stop();
                       if (onFinished)
                           onFinished();
                   });
}

void ComboShardRewardPopupView::AnimateGlow()
{
    const float end = fadeInDuration + overshootDuration + dipDuration + 2 * settleDuration + holdDuration;
    glowSequence = Tweens::Sequence(*this);
    for (const Glow* layer : {&glow, &glowCore, &glowRing}) {
        if (Image* image = layer->image) {
            // The last run may have left a layer at any alpha, scale or angle, so each is reset
            // before its new tweens begin. A layer without an image is passed over.
            image->SetColor(layer->color.WithAlpha(0));
            image->Object().SetLocalScale(layer->startScale);
            image->Object().SetLocalRotation({});
            glowSequence.Insert(0, Tweens::Fade(*image, layer->color.a, glowFadeInDuration))
                .Insert(end, Tweens::Fade(*image, 0, fadeOutDuration).SetEase(Ease::InQuad));
        }
    }

    if (Image* image = glow.image) {
        Bloom(glow, glowPulseScale, glowPulseDuration, end);
        const Quat turned = Euler(0, 0, glowRotationDegrees);
        glowSequence.Insert(0, Tweens::LocalRotate(image->Object(), turned, end).SetEase(Ease::InOutSine));
    }
    if (glowCore.image)
        Bloom(glowCore, glowCore.bloomScale * 0.92f, glowPulseDuration * 0.8f, end);
    if (Image* ring = glowRing.image) {
        // The ring vanishes just as it reaches full size: by default it fades from 0.18 for 0.78 −
        // 0.18 = 0.6 seconds, ending at 0.78 together with the scaling.
        const float fade = std::max(glowRingDuration - glowFadeInDuration, Least);
        glowSequence
            .Insert(0, Tweens::Scale(ring->Object(), glowRing.bloomScale, glowRingDuration).SetEase(Ease::OutCubic))
            .Insert(glowFadeInDuration, Tweens::Fade(*ring, 0, fade).SetEase(Ease::InQuad));
    }
}

void ComboShardRewardPopupView::Bloom(const Glow& layer, float pulseScale, float pulseDuration, float end)
{
    SceneObject& object = layer.image->Object();
    const float start = std::max(glowBloomDuration, Least);
    // Fits whole pulses between the bloom and the end. With the defaults the end is at 2.17 and
    // the bloom takes 0.36, so the outer glow gets 1.81 / 0.52 ≈ 3.5, rounded to 3. Each pulse is
    // one way only, as the loop swings back and forth; there is at least one.
    const int pulses = std::max(1, RoundToInt(std::max(end - start, Least) / std::max(pulseDuration, Least)));
    glowSequence.Insert(0, Tweens::Scale(object, layer.bloomScale, glowBloomDuration).SetEase(Ease::OutBack, 1.1f))
        .Insert(
            start,
            Tweens::Scale(object, pulseScale, pulseDuration).SetEase(Ease::InOutSine).SetLoops(pulses, LoopType::Yoyo));
}

void ComboShardRewardPopupView::EnsureView()
{
    if (!root)
        root = Rt();
    if (!canvasGroup)
        canvasGroup = Object().GetOrAdd<CanvasGroup>();
    // One missing part is enough to rebuild them all, and the root and glow images are replaced as
    // well, even if they were assigned. The canvas group must exist by now, since
    // BuildFallbackView writes to it.
    if (!background || !icon || !badge || !label)
        BuildFallbackView();
}

void ComboShardRewardPopupView::BuildFallbackView()
{
    root = Rt();
    root->SetAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    root->SetAnchoredPosition({});
    root->SetSizeDelta({240, 190});
    canvasGroup->blocksRaycasts = canvasGroup->interactable = false;

    // The layers of light are added before the card so that they lie behind it.
    glow.image = AddPart<Image>(*this, "Glow", Vec2(220), {0, 18}, GetGlowSprite());
    glowRing.image = AddPart<Image>(*this, "GlowRing", Vec2(245), {0, 18}, GetGlowSprite());
    glowCore.image = AddPart<Image>(*this, "GlowCore", Vec2(150), {0, 28}, GetGlowSprite());

    const Box cardLook{.top = {0.06f, 0.04f, 0.11f, 0.88f}, .outline = 3, .outlineColor = ShardColor.WithAlpha(0.9f)};
    const auto& card = AddPart<Image>(*this, "Card", Vec2(102), {0, 28}, cardLook);
    background = AddPart<Image>(card, "RarityBackground", Vec2(96), {});
    icon = AddPart<RawImage>(card, "Icon", Vec2(72), {});

    const Box plateLook{.top = {0.08f, 0.08f, 0.16f, 0.95f}, .outline = 1, .outlineColor = {1, 1, 1, 0.35f}};
    const auto& plate = AddPart<Image>(card, "Badge", {44, 24}, {2, -2}, plateLook);
    // The badge hangs on the card's lower right corner, and its position of {2, -2} is counted
    // from there.
    plate.Rt().SetAnchors({1, 0}, {1, 0});
    badge = AddPart<Text>(plate, "BadgeText", {44, 24}, {}, "", TextFormat{.size = 14, .bold = true});

    const TextFormat labelType{.size = 22, .bold = true, .outline = 0.18f, .outlineColor = {0.12f, 0.04f, 0.22f, 0.9f}};
    label = AddPart<Text>(*this, "Label", {220, 36}, {0, -54}, "", labelType);
}

Sprite ComboShardRewardPopupView::GetGlowSprite()
{
    // The texture is kept under a name, so it is painted once and then shared by the layers.
    return Sprite(Resources::FindOrMake<Texture>("ComboShardRewardGlow", [] {
        return Texture::Paint(Vec2i(128), [](Vec2 uv) {
            // 1 at the centre and 0 from the edge of the inscribed circle outwards. Squaring it
            // softens the rim: halfway out it is 0.5, which gives an alpha of 0.95 × 0.25 ≈ 0.24.
            const float nearness = Clamp01(1 - 2 * Distance(uv, Vec2(0.5f)));
            return Colors::White.WithAlpha(0.95f * nearness * nearness);
        });
    }));
}

} // namespace Vardello
