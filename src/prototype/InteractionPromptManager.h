#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Vardello {
class ABuilding;
}

namespace Vardello::Prototype {

class InteractionPrompt;

/// Shows a row of clickable prompts over a building, one per offered action, and keeps each row over its building.
class InteractionPromptManager final : public Component {
public:
    /// A prompt's text and what a click on it does, if anything.
    using Action = std::pair<std::string, std::function<void()>>;
    /// The prompts of one building, in order.
    struct Row {
        Ref<ABuilding> building;
        std::vector<Ref<InteractionPrompt>> prompts;
    };

    /// The manager last created, or null.
    static InteractionPromptManager* Instance();

    /// Made by EnsureCanvas when unset.
    Ref<Canvas> targetCanvas;
    Vec2 cellSize{140, 40};
    float spacing = 8;
    /// The rows shown, in the order in which they were first shown.
    std::vector<Row> promptsByBuilding;

    /// Replaces the building's row by one prompt per action; an empty list only removes it.
    void Show(ABuilding* building, const std::vector<Action>& actions);
    /// Removes the building's row.
    void Hide(ABuilding* building);
    /// Makes a screen canvas on a child when none is set.
    void EnsureCanvas();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// The main camera of the live game's rig, else the engine's.
    static Camera* ChooseCamera();
    /// Puts prompt i of a row of n over the building.
    void Place(RectTransform& prompt, const ABuilding& building, int i, int n, Camera* camera) const;
};

} // namespace Vardello::Prototype
