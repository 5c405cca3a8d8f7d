/*
 * Scrolls a column of icons downwards by rewriting their heights, where 0 is the centre of the
 * container. StartSpin launches the Spin task, which scrolls and wraps the strip for the duration
 * and then awaits SlowDown and Snap in turn. The icon that ends in the centre is fixed by its
 * place in symbolIcons, not by where it happens to be. The phases rely on that list and on
 * CenterIndex, so visibleSymbols must stay as it was when Initialize built the strip.
 */
#include "economy/slot_trainer/SlotReelAnimation.h"

#include "engine/core/Random.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Vardello::Training::GymSlots {

namespace {

/// Icons beyond the visible ones, so that the strip shows no gap while it wraps.
constexpr int SpareIcons = 4;
/// In canvas units a second.
constexpr float SpinSpeed = 1500;
constexpr float CrawlSpeed = 100;
constexpr float SlowDownSeconds = 0.8f;
constexpr float SnapSeconds = 0.3f;
/// The chance each frame that a passing icon changes.
constexpr float FlickerChance = 0.2f;

float HeightOf(const Ref<RawImage>& icon)
{
    return icon->Rt().AnchoredPosition().y;
}

void SetHeight(RawImage& icon, float height)
{
    icon.Rt().SetAnchoredPosition({0, height});
}

} // namespace

void SlotReelAnimation::OnCreate()
{
    if (!symbolsContainer)
        symbolsContainer = RectTransform::Create("SymbolsContainer", Object());
}

void SlotReelAnimation::Initialize()
{
    for (RawImage* icon : std::exchange(symbolIcons, {}))
        if (icon)
            icon->Object().Destroy();
    symbolsContainer->SetAnchoredPosition({});

    // With 3 visible symbols, 7 icons are made: CenterIndex is 1, so icon 0 stands at 100, icon 1
    // at 0 and icon 6 at -500.
    for (int k = 0; k < visibleSymbols + SpareIcons; ++k) {
        auto& icon = iconTemplate.Instantiate(&symbolsContainer->Object()).Get<RawImage>();
        icon.Rt().SetAnchors(Vec2(0.5f), Vec2(0.5f));
        icon.Rt().SetPivot(Vec2(0.5f));
        icon.Rt().SetSizeDelta(Vec2(symbolHeight));
        SetHeight(icon, symbolHeight * static_cast<float>(CenterIndex() - k));
        ShowRandomSymbol(icon);
        symbolIcons.emplace_back(icon);
    }
}

void SlotReelAnimation::StartSpin(std::string targetIconKey, float duration, float delay)
{
    if (symbolIcons.empty())
        Initialize();
    targetSymbolKey = std::move(targetIconKey);
    isSpinning = true;
    Log::Info("[REEL {}] StartSpin target={}, delay={}", Object().Name(), targetSymbolKey, delay);
    // Two tasks at once would both move the same icons.
    spin.Stop();
    spin = StartTask(*this, Spin(duration, delay));
}

void SlotReelAnimation::SetSymbol(std::string iconKey)
{
    targetSymbolKey = std::move(iconKey);
    const auto offCenter = [](const Ref<RawImage>& icon) { return std::abs(HeightOf(icon)); };
    if (!symbolIcons.empty())
        std::ranges::min(symbolIcons, {}, offCenter)->SetSprite(Icons::Get(targetSymbolKey));
}

Task<> SlotReelAnimation::Spin(float duration, float delay)
{
    if (delay > 0)
        co_await Delay(delay);
    // A duration of 0 skips the loop and goes straight to slowing down.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        Scroll(SpinSpeed * Time::Delta());
        Wrap();
        if (CosmeticRandom().Value() > 1 - FlickerChance) {
            const int index = CosmeticRandom().Range(0, static_cast<int>(symbolIcons.size()));
            if (index != CenterIndex())
                ShowRandomSymbol(*symbolIcons[index]);
        }
        co_await NextFrame();
    }
    co_await SlowDown();
    co_await Snap();
}

Task<> SlotReelAnimation::SlowDown()
{
    isSpinning = false;
    Log::Info("[REEL {}] Setting center icon (index {}) to: {}", Object().Name(), CenterIndex(), targetSymbolKey);
    // From here on Wrap is not called, since it could give this icon a random symbol in place of
    // the target.
    symbolIcons[CenterIndex()]->SetSprite(Icons::Get(targetSymbolKey));
    for (float elapsed = 0; elapsed < SlowDownSeconds;) {
        elapsed += Time::Delta();
        Scroll(Time::Delta() * Lerp(SpinSpeed, CrawlSpeed, Evaluate(Ease::OutQuad, elapsed / SlowDownSeconds)));
        co_await NextFrame();
    }
}

Task<> SlotReelAnimation::Snap()
{
    const Ref<RawImage> center = symbolIcons[CenterIndex()];
    const float offset = HeightOf(center);
    for (float elapsed = 0; elapsed < SnapSeconds;) {
        elapsed += Time::Delta();
        // OutBack runs past 1 before it settles; the clamp turns that into a stop, so the strip
        // does not overshoot the centre. With an offset of -200 and an eased value of 0.5, -100
        // remains and the icon has risen halfway.
        const float remaining = offset * (1 - Clamp01(Evaluate(Ease::OutBack, elapsed / SnapSeconds)));
        Scroll(HeightOf(center) - remaining);
        co_await NextFrame();
    }
    center->SetSprite(Icons::Get(targetSymbolKey));
    Log::Info("[REEL {}] FINAL: Set center icon to {} at Y={}", Object().Name(), targetSymbolKey, HeightOf(center));
}

void SlotReelAnimation::Scroll(float distance)
{
    for (const Ref<RawImage>& icon : symbolIcons)
        SetHeight(*icon, HeightOf(icon) - distance);
}

void SlotReelAnimation::Wrap()
{
    // For 3 visible symbols of height 100 the limit is 300.
    const float limit = symbolHeight * static_cast<float>(CenterIndex() + SpareIcons / 2);
    for (const Ref<RawImage>& icon : symbolIcons) {
        const float height = HeightOf(icon);
        if (std::abs(height) <= limit)
            continue;
        // Looked up again for each icon that wraps, as an earlier pass of this loop may have moved
        // one to either end.
        const auto [lowest, highest] = std::ranges::minmax(symbolIcons, {}, HeightOf);
        SetHeight(*icon, height > 0 ? HeightOf(lowest) - symbolHeight : HeightOf(highest) + symbolHeight);
        ShowRandomSymbol(*icon);
    }
}

void SlotReelAnimation::ShowRandomSymbol(RawImage& icon) const
{
    if (!allSymbolKeys.empty())
        icon.SetSprite(Icons::Get(allSymbolKeys[CosmeticRandom().Range(0, static_cast<int>(allSymbolKeys.size()))]));
}

} // namespace Vardello::Training::GymSlots
