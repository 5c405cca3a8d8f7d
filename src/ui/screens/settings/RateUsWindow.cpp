/*
 * Shows a row of stars and takes one choice per opening. HandleStarClicked lights the stars,
 * records the rating through RateUsService and starts RunPostClickFlow, which fades the prompt out
 * and ends at the store page or the thanks. The stars are made once and reused, so OnOpen resets
 * what the last choice changed.
 */
#include "ui/screens/settings/RateUsWindow.h"

#include "engine/platform/Platform.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/UiTweens.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/PooledViews.h"
#include "ui/screens/settings/RateUsService.h"

namespace Vardello::UI::RateUs {

using LocalizationUtils::Localize;

void RateUsElementView::OnCreate()
{
    // The index is read at the click, so the number that Bind sets afterwards is the one raised.
    button->OnClick.Subscribe(*this, [this] { Clicked.Raise(index); });
}

void RateUsElementView::Bind(int number)
{
    index = number;
    SetSelected(false);
}

void RateUsWindow::OnCreate()
{
    SimWindowBase::OnCreate();
    for (int number = 1; number <= STARS_COUNT; ++number) {
        auto& star = SpawnView<RateUsElementView>(starPrefab, *starsContainer);
        star.Bind(number);
        star.Clicked.Subscribe(*this, &RateUsWindow::HandleStarClicked);
        stars.emplace_back(star);
    }
}

void RateUsWindow::OnOpen()
{
    starsClicked = false;
    ShowRating(0);
    ratePromptGroup->SetAlpha(1);
    titleLabel->SetText(Localize(TITLE_LOC_KEY));
    subtitleLabel->SetText(Localize(SUBTITLE_LOC_KEY));
    thanksLabel->Object().SetActive(false);
}

void RateUsWindow::OnClose()
{
    if (RateUsService* service = Service<RateUsService>::Get())
        service->MarkDismissed();
}

void RateUsWindow::HandleStarClicked(int rating)
{
    if (std::exchange(starsClicked, true))
        return;
    ShowRating(rating);
    Service<RateUsService>::Require().MarkRated(rating);
    StartTask(WhileOpen(), RunPostClickFlow(rating));
}

void RateUsWindow::ShowRating(int rating)
{
    // Star number n sits at place n - 1, so a rating of 3 selects places 0 to 2, and 0 selects
    // none.
    for (int i = 0; i < STARS_COUNT; ++i)
        stars[i]->SetSelected(i < rating);
}

Task<> RateUsWindow::RunPostClickFlow(int rating)
{
    co_await Delay(selectionHoldSeconds);
    co_await Tweens::Fade(*ratePromptGroup, 0, fadeDurationSeconds).LinkTo(WhileOpen()).Finished();
    // Ratings of 4 and 5 close the window, while 1 to 3 leave it open with the thanks showing.
    if (rating >= STORE_THRESHOLD) {
        Platform::OpenUrl(STORE_URL());
        Close();
    } else {
        thanksLabel->SetText(Localize(THANKS_LOC_KEY));
        thanksLabel->Object().SetActive(true);
    }
}

} // namespace Vardello::UI::RateUs
