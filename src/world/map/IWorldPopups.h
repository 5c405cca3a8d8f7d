/*
 * Lets world triggers show popups without knowing who draws them; the door or component passed in
 * identifies the popup in later calls.
 */
#pragma once

#include "foundation/Prelude.h"

#include <functional>

namespace Vardello::Map {

class KeyDoorTrigger;

/// The popups that hang over doors and closed zones.
class IWorldPopups {
public:
    virtual ~IWorldPopups() = default;

    virtual void ShowDoorPopup(KeyDoorTrigger& door, const std::string& currencyIconKey, int current, int cost,
                               const std::string& label, std::function<void()> onOpen) = 0;
    // Called when the bound player's balance of the door's key currency changes.
    virtual void RefreshDoorPopup(KeyDoorTrigger& door, int current, int cost) = 0;
    virtual void HideDoorPopup(KeyDoorTrigger& door) = 0;
    virtual void ShowZoneLockPopup(Component& source, Vec3 worldAnchor, const std::string& label) = 0;
    virtual void HideZoneLockPopup(Component& source) = 0;
};

} // namespace Vardello::Map
