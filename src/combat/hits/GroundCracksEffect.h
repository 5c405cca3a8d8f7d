#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Engine {
class LineRenderer;
struct Material;
} // namespace Engine

namespace Vardello::Combat::Hits::EffectVisuals {

/// Jagged cracks that run out from a point on the ground, fade, and destroy their object.
class GroundCracksEffect : public Component {
public:
    struct Look {
        /// 0 is a little over a second.
        float lifetime = 0;
        /// There are up to four more.
        int crackCountBase = 8;
        /// Earth colours when empty.
        std::vector<Color> palette;
        /// The default of lines when unset.
        std::shared_ptr<const Material> lineMaterial;
        float heightOffset = 0.02f;
    };

    static GroundCracksEffect& Spawn(Vec3 centre, float maxRadius, const Look& look);

private:
    void OnUpdate() override;

    LineRenderer& AddCrack(float angle, float maxRadius);

    std::vector<Ref<LineRenderer>> lines;
    float maxLife = 1;
    float life = 1;
};

} // namespace Vardello::Combat::Hits::EffectVisuals
