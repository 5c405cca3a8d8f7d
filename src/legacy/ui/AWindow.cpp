/*
 * Shows and hides a window by switching its canvas group's touch flags at once while its alpha
 * follows in a fade. Open makes the object active, starts the fade, and only then lets OnOpen and
 * UpdateContent build on the opening. Close and the start of a window that is not constant share
 * CloseInternal, which ends the opening's lifetime.
 */
#include "legacy/ui/AWindow.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/services/LegacyService.h"
#include "foundation/ui/ScreenCover.h"
#include "legacy/ui/WindowsController.h"

namespace Content::Scripts::UI::Helpers {

Engine::Canvas* AWindow::Canvas() const
{
    return Object().Find<Engine::Canvas>();
}

Engine::CanvasGroup& AWindow::CanvasGroup() const
{
    return Object().GetOrAdd<Engine::CanvasGroup>();
}

void AWindow::Open()
{
    if (!CanOpen()) {
        CantOpenAction();
        return;
    }
    Object().SetActive(true);
    Engine::CanvasGroup& group = CanvasGroup();
    group.interactable = true;
    group.blocksRaycasts = true;
    // The duration shrinks with the distance left, so reopening halfway through a fade keeps its
    // pace: from alpha 0.6 it takes 0.4 * 0.25 = 0.1 seconds.
    FadeTo(1, (1 - group.Alpha()) * FADE_DURATION);
    // Before the hooks, so that nothing that they start can reach a fighter whom nobody can see.
    TellPlayCoverWatcher();
    OnOpen();
    UpdateContent();
}

void AWindow::Close()
{
    if (!IgnoreForLastClosed())
        Utils::Service<New::WindowsController>::Get()->LastClosedWindow = this;
    CloseInternal();
    OnClose();
}

void AWindow::CloseInternal()
{
    lifetime.Dispose();
    Engine::CanvasGroup& group = CanvasGroup();
    group.interactable = false;
    group.blocksRaycasts = false;
    // Closing runs at twice the pace of opening: 0.125 seconds from full alpha.
    FadeTo(0, group.Alpha() * FADE_DURATION * 0.5f);
    TellPlayCoverWatcher();
}

bool AWindow::IsOpen() const
{
    // The flag changes at once, so a window still fading out already counts as closed.
    return CanvasGroup().blocksRaycasts;
}

bool AWindow::CoversPlay() const
{
    return Vardello::ScreenCover::LiesUnder(Object());
}

void AWindow::TellPlayCoverWatcher() const
{
    if (auto* watcher = Utils::Service<Vardello::IPlayCoverWatcher>::Get(); watcher && CoversPlay())
        watcher->OnPlayCoverChanged();
}

void AWindow::OnDispose()
{
    lifetime.Dispose();
    Destroy();
}

void AWindow::OnStart(ByController)
{
    if (IsConstant())
        Open();
    else
        CloseInternal();
}

void AWindow::FadeTo(float alpha, float duration)
{
    Engine::CanvasGroup& group = CanvasGroup();
    // A fade still running from the opposite call would otherwise compete for the same alpha.
    Engine::Tweens::Kill(group);
    Engine::Tweens::Fade(group, alpha, duration).SetEase(Engine::Ease::OutQuad).Unscaled();
}

} // namespace Content::Scripts::UI::Helpers
