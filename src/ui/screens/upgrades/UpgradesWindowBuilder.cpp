/*
 * Assembles a canvas if needed, a panel, and an upgrades window whose roots and templates remain
 * to be assigned.
 */
#include "ui/screens/upgrades/UpgradesWindowBuilder.h"

#include "engine/ui/Image.h"

namespace Vardello::Builders {

UpgradesWindow& UpgradesWindowBuilder::Build()
{
    // A further Build reuses the remembered canvas and adds another panel to it.
    if (!targetCanvas) {
        SceneObject& canvas = SceneObject::Create("UpgradesCanvas");
        canvas.Add<CanvasScaler>();
        targetCanvas = canvas.Add<Canvas>();
    }

    RectTransform& panel = RectTransform::Create("Panel", targetCanvas->Object());
    panel.SetSizeDelta({900, 600});
    panel.Object().Add<Image>().SetColor(Colors::Black.WithAlpha(0.6f));

    auto& window = RectTransform::Create("UpgradesWindow", panel.Object()).Object().Add<UpgradesWindow>();
    // The window switches its own parent on and off.
    window.panel = panel.Object();
    return window;
}

} // namespace Vardello::Builders
