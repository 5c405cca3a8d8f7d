#pragma once

#include "engine/scene/Template.h"

namespace Content::Scripts::UI::New::Header {
class HeaderWindow;
}
namespace Content::Scripts::UI::New::FocusCamera {
class FocusCameraWindow;
}

namespace Vardello::Content::Legacy {

/// The older header's coin counter and energy counter: dark pills with a big icon over their left end.
Engine::Template LegacyHeaderCurrencyViewTemplate();
Engine::Template LegacyHeaderEnergyViewTemplate();
/// The older header on a screen canvas of its own under the parent, across the top of the safe area.
::Content::Scripts::UI::New::Header::HeaderWindow& AddLegacyHeaderWindow(Engine::SceneObject& parent);
/// The screen of a camera close-up: a see-through canvas with one big button at the bottom that ends it.
::Content::Scripts::UI::New::FocusCamera::FocusCameraWindow& AddLegacyFocusCameraWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
