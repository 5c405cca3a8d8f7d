#pragma once

#include "engine/ui/Sprite.h"

/// Boxes in the kit's manner, for the tests of how boxes are drawn.
namespace Engine::TestBoxes {

inline const Color Ink = Color::Hex(0x14163A);
inline const Color Shade = Color::Hex(0x000000, 0.4f);

/// A round button with every layer: shadow, lip, face, outline and gloss.
inline const Box Raised{.radius = Box::Round,
                        .top = Color::Hex(0x7BE05A),
                        .bottom = Color::Hex(0x3FAE2C),
                        .outline = 6,
                        .outlineColor = Ink,
                        .depth = 14,
                        .depthColor = Color::Hex(0x2B7A1E),
                        .gloss = 0.3f,
                        .shadowColor = Shade,
                        .shadowDrop = 8,
                        .shadowBlur = 6};

inline Box WithRadius(Box box, float radius)
{
    box.radius = radius;
    return box;
}

} // namespace Engine::TestBoxes
