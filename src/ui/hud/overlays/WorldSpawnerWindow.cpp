/*
 * Shows a countdown marker over spawners during their cooldown. On opening, the window adds the
 * fitting spawners already in the cache, since the register event tells only of later ones, and
 * then follows the cache's events. After the camera it refreshes and places the markers; on the
 * board's turn the visible ones give way to what was placed before.
 */
#include "ui/hud/overlays/WorldSpawnerWindow.h"

#include "combat/units/SpawnersCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/ui/ScreenLabelBoard.h"

namespace Vardello {

void WorldSpawnerView::Bind(Spawner& subject)
{
    spawner = subject;
    content->SetActive(false);
}

void WorldSpawnerView::Process()
{
    content->SetActive(spawner->IsOnClearCooldown());
    if (!content->IsActiveSelf())
        return;
    fillImage->SetFillAmount(spawner->Progress());
    // Rounds up, so 2.1 seconds left reads as 3, and zero appears only once the time is over.
    timerText->SetText(FormatUtils::TimeString(std::max(CeilToInt(spawner->CooldownRemaining()), 0)));
}

void WorldSpawnerView::Tick(const Camera& camera, const RectTransform& root)
{
    constexpr float DefaultHeight = 2;
    if (!content->IsActiveSelf())
        return;
    const SceneObject* viewPoint = spawner->resetTimerViewPoint;
    const Vec3 point = viewPoint ? viewPoint->Position() : spawner->Position() + Axis::Up * DefaultHeight;
    Rt().SetAnchoredPosition(WorldToOverlay(camera, root, point));
}

void WorldSpawnerView::GiveWay(LabelSpreader& board)
{
    if (content->IsActiveSelf())
        PlaceDrawnOnBoard(Rt(), *content, board);
}

void WorldSpawnerWindow::OnOpen()
{
    OnScreenLabelTurn(LabelTurn::Marks).Subscribe(WhileOpen(), [this](LabelSpreader& board) {
        if (IsActiveAndEnabled())
            views.ForEach([&board](const Spawner&, WorldSpawnerView& marker) { marker.GiveWay(board); });
    });
    SpawnersCache& spawners = SpawnersCache::Instance();
    for (Spawner* spawner : spawners.Values())
        if (spawner)
            OnSpawnerRegister(*spawner);
    spawners.OnRegister.Subscribe(WhileOpen(),
                                  [this](const std::string&, Spawner& added) { OnSpawnerRegister(added); });
    spawners.OnUnregister.Subscribe(WhileOpen(), [this](const std::string&, Spawner& gone) { views.Remove(gone); });
}

void WorldSpawnerWindow::OnAfterCamera()
{
    // Must come before Tick, which skips a marker whose content is hidden: the other way round, a
    // marker that has just appeared would show for a frame at an old position.
    views.ForEach([](Spawner&, WorldSpawnerView& marker) { marker.Process(); });
    views.Tick(*viewsRoot);
}

void WorldSpawnerWindow::OnSpawnerRegister(Spawner& spawner)
{
    // The mode is read only here, so a later change neither adds nor removes a marker while the
    // window stays open.
    if (spawner.mode == SpawnerMode::CooldownAfterFullClear)
        views.Add(spawner, viewPrefab, *viewsRoot);
}

} // namespace Vardello
