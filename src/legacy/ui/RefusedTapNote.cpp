/*
 * Shows a short note when a button refuses a tap. A refused click asks the reason callback for a
 * key, and Show localises it and starts one tween that drives both the rise and the fade. The
 * panel is hidden again when the tween completes or the component is disabled.
 */
#include "legacy/ui/RefusedTapNote.h"

#include "engine/ui/CanvasGroup.h"
#include "legacy/core/LocalizationUtils.h"

namespace Content::Scripts::UI::Helpers {

void RefusedTapNote::OnCreate()
{
    if (!button)
        button = Object().Get<Engine::Button>();
    if (!panel)
        panel = note->Object().Get<Engine::RectTransform>();
    // Taken before any tween moves the panel; each rise is measured from here, so an interrupted
    // note does not drift upwards.
    restingPosition = panel->AnchoredPosition();
    panel->Object().SetActive(false);
    button->OnRefusedClick.Subscribe(*this, &RefusedTapNote::OnRefusedClick);
}

void RefusedTapNote::OnRefusedClick()
{
    if (!reason)
        return;
    if (const std::string key = reason(); !key.empty())
        Show(key);
}

void RefusedTapNote::Show(const std::string& reasonKey)
{
    note->SetText(Utils::LocalizationUtils::Localize(reasonKey));
    Engine::SceneObject& shown = panel->Object();
    auto& rect = *panel;
    auto& fade = shown.GetOrAdd<Engine::CanvasGroup>();
    shown.SetActive(true);
    // A new note replaces the running one, so two tweens never move the panel at once.
    showing.Kill();
    showing = Engine::Tweens::Float(shown, 0, 1, seconds,
                                    [this, &rect, &fade](float progress) {
                                        // With a rise of 60, progress 0.5 is 30 up and opaque; 0.8
                                        // is 48 up with alpha 0.2 / 0.4 = 0.5.
                                        rect.SetAnchoredPosition(restingPosition + Engine::Vec2(0, rise * progress));
                                        // It stays legible for most of its way and fades at the end.
                                        fade.SetAlpha(progress < 0.6f ? 1 : (1 - progress) / 0.4f);
                                    })
                  .SetEase(Engine::Ease::Linear)
                  .Unscaled()
                  .OnComplete([&shown] { shown.SetActive(false); });
}

bool RefusedTapNote::IsShowing() const
{
    return panel && panel->Object().IsActiveSelf();
}

void RefusedTapNote::OnDisable()
{
    showing.Kill();
    if (panel)
        panel->Object().SetActive(false);
}

std::string Refusals::OfUpgrade(const Constructions::ConstructionUpgradeAvailability& availability)
{
    using Type = Constructions::ConstructionUpgradeAvailabilityType;
    switch (availability.Type) {
    case Type::NotEnoughCurrencies:
        return NotEnoughCoins;
    case Type::AtMaxLvl:
        return TopLevel;
    case Type::Available:
        break;
    }
    // An empty key makes OnRefusedClick show nothing.
    return {};
}

void Refusals::Tell(Engine::Button& button, std::function<std::string()> reason)
{
    if (auto* note = button.Object().Find<RefusedTapNote>())
        note->reason = std::move(reason);
}

} // namespace Content::Scripts::UI::Helpers
