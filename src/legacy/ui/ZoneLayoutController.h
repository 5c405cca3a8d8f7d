#pragma once

#include "engine/ui/RectTransform.h"

/// Lays out the training mini-game's bar: five coloured zones side by side, red, yellow, green, yellow, red, each as
/// wide as its share of the weights, and the pointer at the bar's left edge.
class ZoneLayoutController : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> bar;
    float barWidth = 600;
    Engine::Ref<Engine::RectTransform> pointer;
    Engine::Ref<Engine::RectTransform> redLeft, yellowLeft, green, yellowRight, redRight;
    float redWeight = 1;
    float yellowWeight = 0.6f;
    float greenWeight = 0.4f;

    /// Sizes the bar, lays the zones over its full height and puts the pointer back at the start.
    void ApplyLayout();
    /// Stretches the rectangle over the height of its parent, between the two shares of its width.
    static void SetAnchors(Engine::RectTransform& rect, float minX, float maxX);
};
