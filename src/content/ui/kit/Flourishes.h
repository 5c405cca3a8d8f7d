#pragma once

#include "engine/ui/Graphic.h"
#include "foundation/Prelude.h"

/// Small movements that make a screen feel alive. They run on unscaled time, and change neither layout nor touch.
namespace Vardello::Kit {

/// Springs its object's picture to full size whenever it is shown.
class PopIn final : public Component {
private:
    void OnEnable() override;
};

/// Makes its object's picture swell and shrink, to draw the eye.
class Pulse final : public Component {
public:
    explicit Pulse(float swell = 1.16f) : swell(swell) {}

private:
    void OnEnable() override;

    float swell;
};

/// Turning rays of light that fade towards their tips.
class Sunburst final : public Graphic {
public:
    Sunburst() { raycastTarget = false; }

private:
    void OnUpdate() override;
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace Vardello::Kit
