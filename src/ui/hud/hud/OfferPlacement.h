#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace Vardello::UI::Ads {

/// Where the ad offer stands: at its place in the layout, unless it would hide someone whom the player must reach (the
/// quest's target, or somebody with something to say), and its other place would not.
class OfferPlacement {
public:
    /// From the place in the layout to the other one, in the layout's units.
    Vec2 asideOffset{0, -420};

    /// Moves the offer's root between its two places, for a card that shows on it at that rectangle of the screen.
    void Update(RectTransform& root, Rect shown);
    /// Back at its place in the layout.
    void Reset(RectTransform& root);

private:
    bool isAside = false;
};

/// Whether a rectangle of the screen covers someone whom the player must be able to see and reach: the quest's target,
/// or a character who has something to say.
bool HidesSomeoneToReach(Rect area);

} // namespace Vardello::UI::Ads
