/*
 * Keeps popups for doors and zones in two lists, with views that come from a pool and go back to
 * it. Showing reuses the view that the source has, or spawns one, then sets it up and places it.
 * Positions are worked out anew in each pass after the camera, and the screen's board may shift
 * them when their turn comes. A hidden zone's entry stays until its fade ends, while a door's goes
 * at once.
 */
#include "ui/hud/overlays/WorldPopups.h"

#include "foundation/ui/ScreenLabelBoard.h"
#include "ui/hud/overlays/WorldPopupViews.h"
#include "ui/hud/overlays/WorldViews.h"
#include "world/map/KeyDoorTrigger.h"

namespace Vardello {

namespace {

/// The view that a source has in a list of entries, or null.
template <class Entry>
auto* FindView(const std::vector<Entry>& entries, const Component& source)
{
    const auto entry = std::ranges::find_if(entries, [&](const Entry& each) { return each.source == &source; });
    return entry == entries.end() ? nullptr : entry->view.Get();
}

/// Pools the view, which may be missing, and drops its entry with any whose view is gone.
template <class Entry, class View>
void Remove(std::vector<Entry>& entries, View* view)
{
    // The erase below relies on ReleaseView to empty the reference. With a null view, only entries
    // that have already lost theirs go.
    for (Entry& entry : entries)
        if (entry.view == view)
            ReleaseView(entry.view);
    std::erase_if(entries, [](const Entry& entry) { return !entry.view; });
}

} // namespace

void WorldPopups::ShowDoorPopup(Map::KeyDoorTrigger& door, const std::string& currencyIconKey, int current, int cost,
                                const std::string& label, std::function<void()> onOpen)
{
    if (!doorPopupViewPrefab)
        return;
    WorldDoorPopupView* view = FindView(doorPopups, door);
    if (!view) {
        // FindView is also null for an entry whose view was destroyed. That entry has to go first,
        // or it would be found ahead of the new one for the same door.
        HideDoorPopup(door);
        view = &SpawnView<WorldDoorPopupView>(doorPopupViewPrefab, Rt());
        doorPopups.push_back({door, view});
    }
    view->Setup(currencyIconKey, current, cost, label, std::move(onOpen));
    PlacePopups();
}

void WorldPopups::RefreshDoorPopup(Map::KeyDoorTrigger& door, int current, int cost)
{
    if (WorldDoorPopupView* view = FindView(doorPopups, door))
        view->Refresh(current, cost);
}

void WorldPopups::HideDoorPopup(Map::KeyDoorTrigger& door)
{
    Remove(doorPopups, FindView(doorPopups, door));
}

void WorldPopups::ShowZoneLockPopup(Component& source, Vec3 worldAnchor, const std::string& label)
{
    if (!zoneLockPopupViewPrefab)
        return;
    WorldZoneLockPopupView* view = FindView(zoneLockPopups, source);
    if (!view) {
        HideZoneLockPopup(source);
        view = &SpawnView<WorldZoneLockPopupView>(zoneLockPopupViewPrefab, Rt());
        zoneLockPopups.push_back({source, view, worldAnchor});
    }
    view->Setup(label);
    PlacePopups();
}

void WorldPopups::HideZoneLockPopup(Component& source)
{
    // The entry stays during the fade, so a show in that time finds this view, and its Setup cuts
    // off the fade and the removal with it. The callback holds the view, not the source, which may
    // be gone by then.
    if (WorldZoneLockPopupView* view = FindView(zoneLockPopups, source))
        view->PlayHide([this, view] { Remove(zoneLockPopups, view); });
    else
        Remove(zoneLockPopups, view);
}

void WorldPopups::Clear()
{
    for (DoorPopupEntry& entry : std::exchange(doorPopups, {}))
        ReleaseView(entry.view);
    for (ZoneLockPopupEntry& entry : std::exchange(zoneLockPopups, {})) {
        // A fade left running would later call Remove with this view, which the pool may have
        // given to a new popup by then.
        if (entry.view)
            entry.view->KillTweens();
        ReleaseView(entry.view);
    }
}

void WorldPopups::PlacePopups() const
{
    for (const auto& [door, view] : doorPopups)
        if (door && view)
            Place(view->Rt(), door->Object().Position() + view->worldOffset);
    for (const ZoneLockPopupEntry& entry : zoneLockPopups)
        if (entry.view)
            Place(entry.view->Rt(), entry.worldAnchor);
}

void WorldPopups::OnEnable()
{
    OnScreenLabelTurn(LabelTurn::Cards).Subscribe(WhileEnabled(), [this](LabelSpreader& board) {
        PlacePopupsOnBoard(board);
    });
}

void WorldPopups::PlacePopupsOnBoard(LabelSpreader& board) const
{
    const auto place = [&board](BaseView* popup) {
        if (popup)
            PlaceOnBoard(popup->Rt(), board);
    };
    for (const DoorPopupEntry& entry : doorPopups)
        place(entry.view.Get());
    for (const ZoneLockPopupEntry& entry : zoneLockPopups)
        place(entry.view.Get());
}

void WorldPopups::Place(RectTransform& popup, Vec3 point) const
{
    const Camera* camera = OverlayCamera();
    if (!camera)
        return;
    const Rect room = Rt().LocalRect();
    // The limits keep the whole popup inside. With a room from -500 to 500, margins of 20 and a
    // popup from -100 to 100, x may run from -380 to 380, so a door at 450 gets 380. For a popup
    // too large for the room the upper limit wins, being applied last.
    const Vec2 lowest = room.Min() + Vec2(keepInside.left, keepInside.bottom) - popup.LocalRect().Min();
    const Vec2 highest = room.Max() - Vec2(keepInside.right, keepInside.top) - popup.LocalRect().Max();
    popup.SetAnchoredPosition(glm::min(glm::max(WorldToOverlay(*camera, Rt(), point), lowest), highest));
}

} // namespace Vardello
