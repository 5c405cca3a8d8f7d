/*
 * Plays a video in a window that closes on its end, on an error or on the skip button, whichever
 * comes first. The handlers are subscribed before Play, so an early failure still closes the
 * window.
 */
#include "ui/hud/intro/IntroWindow.h"

#include "foundation/text/LocalizationUtils.h"

namespace Vardello::UI {

void IntroWindow::Open(std::function<void()> onClosedCallback)
{
    onClosed = std::move(onClosedCallback);
    Open();
}

void IntroWindow::OnCreate()
{
    SimWindow::OnCreate();
    RegisterService();
}

void IntroWindow::OnOpen()
{
    const auto close = [this] { Close(); };
    skipButtonLabel->SetText(LocalizationUtils::Localize(SKIP_LABEL_KEY));
    skipButton->OnClick.Subscribe(WhileOpen(), close);
    videoPlayer->OnFinished.Subscribe(WhileOpen(), close);
    videoPlayer->OnError.Subscribe(WhileOpen(), close);
    videoPlayer->Play();
}

void IntroWindow::OnClose()
{
    videoPlayer->Stop();
    // The member is emptied before the call, so a callback that opens the window again can store a
    // new one without losing it.
    if (const auto callback = std::exchange(onClosed, nullptr))
        callback();
}

} // namespace Vardello::UI
