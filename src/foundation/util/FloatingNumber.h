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
    /// Shows a text with an instance of the template, whose root carries a FloatingNumber.
    static FloatingNumber& Spawn(const Template& source, Vec3 position, std::string_view text, Color color);

private:
    void OnAfterCamera() override;

    void Pose();

    Vec3 origin;
    float age = 0;
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::FloatingNumber;
}
