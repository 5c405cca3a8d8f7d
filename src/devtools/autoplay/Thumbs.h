#pragma once

#include "engine/ui/UiDriver.h"
#include "foundation/Prelude.h"

namespace Vardello::Autoplay {

/// A playtester's only means of acting on the game: one thumb on the stick, and one that taps what can be seen.
/// Every operation runs at least one frame, but for a tap that finds nothing to tap.
class Thumbs {
public:
    explicit Thumbs(UiDriver& ui) : ui(ui) {}

    /// Pushes the stick all the way, so that the fighter walks in this direction of the world.
    void Steer(Vec3 direction);
    /// Steers from here along the way on foot toward the place, or straight at it where the ground has no way.
    void SteerAlongPath(Vec3 here, Vec3 place);
    /// Lets go of the stick, and waits.
    void Rest(float seconds = 0);

    /// False when the element is missing, hidden, covered or switched off.
    bool Tap(SceneObject* element);
    /// The first button of that name below the root that can be tapped.
    bool Tap(SceneObject& root, std::string_view name);
    /// Drags the list that holds the element until it is in reach, and taps it.
    bool ScrollToAndTap(SceneObject& element);

private:
    UiDriver& ui;
    /// Where the thumb landed, while it is down.
    std::optional<Vec2> stickCenter;
};

} // namespace Vardello::Autoplay
