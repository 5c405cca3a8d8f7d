#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Something that only the workshop shows, behind a button of its menu.
struct Exhibit {
    std::string name;
    std::function<void()> open;
};

/// The game on the arena floor, with everything that the main scene does not place.
void BuildWorkshopScene(SceneObject& root);

} // namespace Vardello::Content
