#pragma once

#include "content/town/TownGrid.h"

namespace Engine {
class Texture;
}

namespace Vardello::Content {

/// The town of the main scene: its plan, loaded and dressed, from which the level and its map are both made.
class Town {
public:
    /// Loads assets/level on first use; throws AssetError.
    static const Town& Get();

    Town();
    Town(const Town&) = delete;
    Town& operator=(const Town&) = delete;

    const TownPlan& Plan() const { return plan; }
    const TownGrid& Grid() const { return grid; }
    /// The square of x and z that the town and its map cover.
    Rect Bounds() const { return Rect::FromMinMax({}, Vec2(plan.size)); }

    /// Adds the scenery, its colliders, and each district's objects under a child named after the district.
    void Build(SceneObject& level) const;
    /// The town from above, north up, covering Bounds.
    std::shared_ptr<Texture> DrawMap() const;

private:
    TownPlan plan;
    TownGrid grid;
    /// The gaps beside props that the level fills with shrubs, so that nobody gets boxed in there.
    std::vector<Rect> nooks;
};

} // namespace Vardello::Content
