#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

namespace Vardello {
class ComboExecutor;
}

namespace Vardello::UI {

/// A row that builds its own cell for the cooldown of an executor's latest combo. It is empty until there is one.
class ComboCooldownRow final : public UiComponent {
public:
    /// The player's when empty.
    Ref<ComboExecutor> executor;
    Vec2 cellSize{52};
    float cellSpacing = 6;
    Color bgColor{1, 1, 1, 0.08f};
    Color fillColor{0.2f, 0.8f, 0.35f, 0.9f};
    float fontSize = 16;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void BuildCell();

    Ref<Image> fill;
    Ref<Text> label;
};

} // namespace Vardello::UI
