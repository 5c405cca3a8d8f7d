#pragma once

#include "engine/ui/RectTransform.h"
#include "world/map/IWorldPopups.h"

#include <vector>

namespace Vardello {

class LabelSpreader;
class WorldDoorPopupView;
class WorldZoneLockPopupView;

/// The overlay's layer of door and zone-lock popups: one for each door or hint, as children of its own rectangle.
class WorldPopups final : public UiComponent, public Map::IWorldPopups {
public:
    Template doorPopupViewPrefab;
    Template zoneLockPopupViewPrefab;
    /// A popup is kept so far inside the rectangle, since what it hangs over may be at the edge of the screen.
    Padding keepInside;

    void ShowDoorPopup(Map::KeyDoorTrigger& door, const std::string& currencyIconKey, int current, int cost,
                       const std::string& label, std::function<void()> onOpen) override;
    void RefreshDoorPopup(Map::KeyDoorTrigger& door, int current, int cost) override;
    void HideDoorPopup(Map::KeyDoorTrigger& door) override;
    /// A source whose popup is showing, or still fading out, keeps it and its first anchor.
    void ShowZoneLockPopup(Component& source, Vec3 worldAnchor, const std::string& label) override;
    void HideZoneLockPopup(Component& source) override;
    /// Removes every popup at once.
    void Clear();

private:
    struct DoorPopupEntry {
        Ref<Component> source;
        Ref<WorldDoorPopupView> view;
    };

    struct ZoneLockPopupEntry {
        Ref<Component> source;
        Ref<WorldZoneLockPopupView> view;
        Vec3 worldAnchor;
    };

    /// Each popup takes its room on the screen's board with the cards: it stands over what it tells of, moved the
    /// least off the HUD, and the labels after it give way.
    void OnEnable() override;
    void OnAfterCamera() override { PlacePopups(); }

    void PlacePopups() const;
    void PlacePopupsOnBoard(LabelSpreader& board) const;
    void Place(RectTransform& popup, Vec3 point) const;

    std::vector<DoorPopupEntry> doorPopups;
    std::vector<ZoneLockPopupEntry> zoneLockPopups;
};

} // namespace Vardello
