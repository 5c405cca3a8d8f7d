#pragma once

#include "engine/platform/Platform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/ui/SimWindowBase.h"
#include "foundation/ui/Style.h"

namespace Vardello::UI::RateUs {

/// One star of the rating prompt.
class RateUsElementView final : public UiComponent {
public:
    /// Has the variants "active" and "non_active".
    Ref<Style> spriteStyle;
    Ref<Button> button;
    /// With the star's number.
    Event<int> Clicked;

    /// Stars count from 1. It is shown unselected.
    void Bind(int number);
    void SetSelected(bool selected) { spriteStyle->Apply(selected ? "active" : "non_active"); }

private:
    void OnCreate() override;

    int index = 0;
};

/// Asks for one to five stars. A good rating leads on to the store page, and any other to a word of thanks.
class RateUsWindow final : public SimWindow<RateUsWindow> {
public:
    static constexpr int STARS_COUNT = 5;
    static constexpr int STORE_THRESHOLD = 4;
    static constexpr const char* TITLE_LOC_KEY = "RATE_US_TITLE";
    static constexpr const char* SUBTITLE_LOC_KEY = "RATE_US_SUBTITLE";
    static constexpr const char* THANKS_LOC_KEY = "RATE_US_THANKS";
    /// The store page's address, read from the build's settings.
    static const std::string& STORE_URL() { return Platform::Setting("storeUrl"); }

    Template starPrefab;
    Ref<RectTransform> starsContainer;
    /// The stars and both titles.
    Ref<CanvasGroup> ratePromptGroup;
    Ref<Text> titleLabel;
    Ref<Text> subtitleLabel;
    Ref<Text> thanksLabel;
    float selectionHoldSeconds = 0.5f;
    float fadeDurationSeconds = 0.3f;

    /// Only the first choice of an opening counts.
    void HandleStarClicked(int rating);

private:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void ShowRating(int rating);
    Task<> RunPostClickFlow(int rating);

    std::vector<Ref<RateUsElementView>> stars;
    bool starsClicked = false;
};

} // namespace Vardello::UI::RateUs
