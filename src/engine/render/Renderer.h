#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;
class Mesh;

/// Base of whatever cameras draw. It shows while it is enabled and active, to cameras whose mask holds its layer.
class Renderer : public Component {
public:
    /// A world box around what it draws.
    virtual Bounds WorldBounds() const = 0;
    /// Whether an enabled camera has it in view. Worked out on each call, so it needs no window.
    bool IsVisible() const;

    /// For drawing code: adds what it draws for one camera. Called only when its bounds are in view.
    virtual void Submit(DrawList& list) = 0;
    /// For drawing code: the welded shape to outline, in its object's space; null when it has none.
    virtual const Mesh* Silhouette() { return nullptr; }

    /// Shared with other renderers; nothing is drawn without one.
    std::shared_ptr<const Material> material;
    MaterialOverrides overrides;
    /// Blended things are drawn in this order, and within it from far to near.
    int sortingOrder = 0;

protected:
    explicit Renderer(std::shared_ptr<const Material> material) : material(std::move(material)) {}

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
