#include "legacy/ui/AWindow.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/services/LegacyService.h"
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
    FadeTo(1, (1 - group.Alpha()) * FADE_DURATION);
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
    FadeTo(0, group.Alpha() * FADE_DURATION * 0.5f);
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
    Engine::Tweens::Kill(group);
    Engine::Tweens::Fade(group, alpha, duration).SetEase(Engine::Ease::OutQuad).Unscaled();
}

} // namespace Content::Scripts::UI::Helpers
