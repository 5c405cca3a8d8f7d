#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/VideoPlayer.h"
#include "foundation/ui/SimWindowBase.h"

namespace Vardello::UI {

/// Plays the intro video, and closes when that ends, fails or is skipped.
class IntroWindow final : public SimWindow<IntroWindow> {
public:
    static constexpr const char* SKIP_LABEL_KEY = "INTO_BTN_LABEL";

    Ref<VideoPlayer> videoPlayer;
    Ref<Button> skipButton;
    Ref<Text> skipButtonLabel;

    using SimWindow::Open;
    /// The callback runs once, at the next close.
    void Open(std::function<void()> onClosedCallback);

private:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    std::function<void()> onClosed;
};

} // namespace Vardello::UI
