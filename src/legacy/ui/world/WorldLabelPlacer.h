#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <optional>
#include <vector>

namespace Content::Scripts::UI::Helpers::New {

/// A fighter as he shows on the screen: the label over his head, and where he stands.
struct ScreenFigure {
    const Engine::RectTransform* label = nullptr;
    Engine::Vec3 feet{};
};

/// What the labels of one window keep clear of on the screen; each is empty unless the scene sets it.
struct WorldLabelRules {
    /// Panels of the HUD at the screen's edges, such as its column of buttons. A label that would lie under one steps
    /// aside, towards the middle of the screen, so that the HUD never covers it; none unless the scene names them.
    std::vector<Engine::Ref<Engine::RectTransform>> keepClearOf;
    /// Labels of other windows that these never cover, such as the player's health bar, found afresh each frame:
    /// a label over one of them rises above it. None unless the scene names them.
    std::function<std::vector<const Engine::RectTransform*>()> keepAbove;
    /// The fighter whom these labels never cover, such as the player, found afresh each frame: a label over him moves
    /// just above or below him. None unless the scene names him.
    std::function<std::optional<ScreenFigure>()> keepOffFigure;
    /// Whether the shown labels stay where they stand now instead of following their points, as while the player
    /// stands still and the camera still glides: a button that has opened does not move from under the finger. A label
    /// that opens meanwhile is placed once, then holds too. Never unless the scene says when.
    std::function<bool()> holdStill;
};

/// The point of the screen canvas at which a world point shows through the camera, from the canvas's centre.
Engine::Vec2 ScreenPointOf(const Engine::Camera& camera, const Engine::RectTransform& screen, Engine::Vec3 point);

/// Places one frame's labels of a window on the screen canvas by its rules, with what the rules find afresh taken
/// once for the frame.
class WorldLabelPlacer {
public:
    WorldLabelPlacer(const WorldLabelRules& rules, const Engine::Camera& camera, const Engine::RectTransform& screen);

    /// Stands the label over the world point, then brings it onto the screen and clear of what the rules name.
    void Place(Engine::RectTransform& label, Engine::Vec3 point) const;
    /// Whether the label, where it stands, lies wholly on the screen, off the panels and over none of the labels that
    /// the rules keep it above. The figure is left out: the camera coming to rest brings him nearer to a popup that has
    /// opened beside him, which need not move from under the finger for that.
    bool StandsClear(const Engine::RectTransform& label) const;

private:
    /// On the screen canvas, the span of the figure from its feet to the top of its label.
    std::optional<Engine::Rect> FigureOnScreen() const;
    void RiseAboveLower(Engine::RectTransform& label) const;

    const WorldLabelRules& rules;
    const Engine::Camera& camera;
    const Engine::RectTransform& screen;
    std::vector<const Engine::RectTransform*> lower;
    std::optional<Engine::Rect> figure;
};

} // namespace Content::Scripts::UI::Helpers::New
