#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace Content::Scripts::UI::New::Unit {

/// Moves its object about the screen, at the depth at which it stands, from its place in its parent; switched off, it
/// goes back to that place. A world sign that a label must not hide is moved so by the label's window.
class ScreenLift final : public Engine::Component {
public:
    /// Stands the object so many units of the screen canvas to the right of and higher than its place, or left and
    /// lower for negative amounts; none puts it back.
    void Lift(Engine::Vec2 by, const Engine::Camera& camera, const Engine::RectTransform& screen);
    /// Puts the object back at its place.
    void Lower();

private:
    void OnDisable() override { Lower(); }

    /// Its place in its parent, from the first lift on.
    std::optional<Engine::Vec3> rest;
};

} // namespace Content::Scripts::UI::New::Unit
