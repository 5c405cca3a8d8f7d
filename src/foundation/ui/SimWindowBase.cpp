#include "foundation/ui/SimWindowBase.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/ScreenCover.h"

namespace Vardello {

void SimWindowBase::Open()
{
    if (isOpen)
        return;
    isOpen = true;
    SetVisualState(true);
    // Before the hooks, so that nothing that they start can reach a fighter whom nobody can see.
    TellPlayCoverWatcher();
    OnOpen();
}

void SimWindowBase::Close(bool force)
{
    if (!isOpen || (IsConstant() && !force))
        return;
    isOpen = false;
    SetVisualState(false);
    openScope.Reset();
    OnClose();
    TellPlayCoverWatcher();
}

bool SimWindowBase::CoversPlay() const
{
    return ScreenCover::LiesUnder(Object());
}

void SimWindowBase::TellPlayCoverWatcher() const
{
    if (IPlayCoverWatcher* watcher = Service<IPlayCoverWatcher>::Get(); watcher && CoversPlay())
        watcher->OnPlayCoverChanged();
}

void SimWindowBase::Hide()
{
    if (!isOpen)
        return;
    SetVisualState(false);
    OnHide();
}

void SimWindowBase::Unhide()
{
    if (!isOpen)
        return;
    SetVisualState(true);
    OnUnhide();
}

void SimWindowBase::OnCreate()
{
    // A destroyed window's members last until the frame ends, and its handlers must not.
    WhenEnded([this] { openScope.Reset(); });
    // A window that the scene left inactive is created by its first Open, which must not hide it again.
    if (!IsConstant() && !isOpen)
        SetVisualState(false);
}

void SimWindowBase::OnStart()
{
    if (IsConstant())
        Open();
}

void SimWindowBase::SetVisualState(bool visible)
{
    if (visible)
        Object().SetActive(true);
    if (CanvasGroup* group = Object().Find<CanvasGroup>()) {
        group->SetAlpha(visible ? 1 : 0);
        group->interactable = visible;
        group->blocksRaycasts = visible;
    }
    if (!visible)
        Object().SetActive(false);
}

} // namespace Vardello
