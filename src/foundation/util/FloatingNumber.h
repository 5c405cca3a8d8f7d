#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Text;
}

namespace Vardello::Utils {

/// A short text in the world that pops up, rises and fades while it faces the camera, and then pools itself.
class FloatingNumber : public Component {
public:
    Ref<Text> label;
    float lifetime = 1.1f;
    /// In metres.
    float rise = 1.2f;
    /// Metres per canvas unit.
    float scale = 0.008f;

    /// Bold, outlined type on a world canvas.
    static Template DefaultTemplate();
    /// Shows a text with an instance of the template, whose root carries a FloatingNumber, at so many times its
    /// template's size (a critical blow's number is larger). Nothing of an earlier showing of a pooled instance stays.
    static FloatingNumber& Spawn(const Template& source, Vec3 position, std::string_view text, Color color,
                                 float sizeFactor = 1);

private:
    void OnAfterCamera() override;

    void Pose();

    Vec3 origin;
    float age = 0;
    float sizeFactor = 1;
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::FloatingNumber;
}
