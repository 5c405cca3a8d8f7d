#include "legacy/ui/header/HeaderViews.h"

#include "engine/reactive/Reaction.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/text/IconUtils.h"
#include "legacy/core/MathExtension.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::UI::New::Header {

namespace MathExtension = Extensions::MathExtension;

void HeaderCurrencyView::OnUpdateData()
{
    Vardello::Utils::RawImageExtensions::ApplyIconByKey(*icon, Data()->Key());
    shownAmount = Data()->Amount();
    if (gain)
        gain->Object().SetActive(false);
    Engine::React(ViewLifetime(), [this] {
        const double now = Data()->Amount();
        amount->SetText(MathExtension::Format(now));
        if (gain && now > shownAmount)
            ShowGain(now - shownAmount);
        shownAmount = now;
    });
}

void HeaderCurrencyView::ShowGain(double rise)
{
    Engine::SceneObject& shown = gain->Object();
    gained = shown.IsActiveSelf() ? gained + rise : rise;
    gain->SetText("+" + MathExtension::Format(gained));
    auto& fade = shown.GetOrAdd<Engine::CanvasGroup>();
    fade.SetAlpha(1);
    shown.SetActive(true);
    gainShowing.Kill();
    gainShowing =
        Engine::Tweens::Float(shown, 0, 1, gainSeconds,
                              [&fade](float progress) { fade.SetAlpha(progress < 0.7f ? 1 : (1 - progress) / 0.3f); })
            .SetEase(Engine::Ease::Linear)
            .Unscaled()
            .OnComplete([&shown] { shown.SetActive(false); });
}

void HeaderEnergyView::OnUpdateData()
{
    Engine::React(ViewLifetime(), [this] {
        // Counted up to the whole second, never below one while a point refills: a countdown rounded to the nearest
        // second reads 0, and so nothing, for half of every last second, and a point a second blinks on and off.
        const double left = std::max(1.0, std::ceil(static_cast<double>(Data()->RemainingTimeToCollect())));
        remainingSeconds->SetText(
            timeFormatterLocalized.GetLocalizedTime(Quillmore::Numerics::TimeSpan::FromSeconds(left)));
    });
    // The countdown belongs to the refill bar: at the limit nothing refills, and a stopped clock would read as a wait.
    Engine::React(ViewLifetime(), [this] {
        const bool refilling = !Data()->IsLimitReached();
        remaining->Object().SetActive(refilling);
        remainingSeconds->Object().SetActive(refilling);
    });
    Engine::React(ViewLifetime(), [this] {
        const DataModels::EnergyModel& energy = *Data();
        remaining->SetValue(energy.IsLimitReached() ? 1
                                                    : 1 - energy.RemainingTimeToCollect() / energy.RegenRateSeconds());
    });
    // The whole points, which are what a price takes: a run charged for part of its progress leaves a share of one,
    // which would read as "98.8".
    Engine::React(ViewLifetime(),
                  [this] { amount->SetText(MathExtension::Format(std::floor(Data()->Amount() + 1e-4f))); });
}

} // namespace Content::Scripts::UI::New::Header
