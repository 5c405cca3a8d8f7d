#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "legacy/ui/world/WorldLabelPlacer.h"

namespace Content::Scripts::UI::Helpers::New {

/// A label of a screen canvas that stands over a world object, such as the time left until a cleared camp fills
/// again: shown while its text says something and the object is out and in front of the camera.
class WorldPointLabel final : public Engine::UiComponent {
public:
    /// What it stands over.
    Engine::Ref<Engine::SceneObject> target;
    /// From the target's position to the point that the label's pivot marks.
    Engine::Vec3 offset{};
    /// Written by whoever tells the time; empty while there is nothing to tell.
    Engine::Ref<Engine::Text> text;
    /// The canvas whose middle the placing measures from.
    Engine::Ref<Engine::RectTransform> screen;
    /// Shown or hidden as a whole: an object below the label's, which goes on placing it while it is hidden.
    Engine::Ref<Engine::SceneObject> content;
    /// What it keeps clear of, as the other labels over the world do.
    WorldLabelRules rules;

private:
    /// Once the camera has moved in the frame, so that the label keeps up with it.
    void OnAfterCamera() override;
};

} // namespace Content::Scripts::UI::Helpers::New
