#pragma once

#include "engine/render/Primitives.h"
#include "engine/ui/Sprite.h"
#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class Image;
class Text;
} // namespace Engine

namespace Vardello::Prototype {

class ActionSimulator;

/// Turns an otherwise empty scene into a playable greybox of the action simulator's game loop: a shape for every
/// spawner, trainer, the dojo and the rest room, a camera looking straight down, and an interface built in code. The
/// player walks with the keys or a gamepad stick, and E and R (the gamepad's south and north buttons) use the nearest
/// shape.
class SimplePrototypeScene final : public Component {
public:
    /// One shape that the player can use, with its actions.
    struct Interactable {
        Vec3 pos{};
        /// The shape's object name, which chooses its description.
        std::string name;
        std::function<void()> primaryAction;
        std::string primaryLabel;
        std::function<void()> secondaryAction;
        std::string secondaryLabel;
    };

    /// Looked for in the scene when unset.
    Ref<ActionSimulator> simulator;
    /// A capsule named "Player" is made when unset.
    Ref<SceneObject> player;
    float moveSpeed = 6;
    /// Where deaths return the player.
    Vec3 playerStartPosition{};
    std::vector<Interactable> interactables;
    Ref<Text> objectInfoText;
    Ref<Text> playerStatsText;
    Ref<Image> hpFill, energyFill;
    Ref<Image> handsFill, legsFill, spinFill, jumpFill;
    Ref<SceneObject> deathModal;
    Ref<Text> deathModalText;
    Color spawnerColor{0.85f, 0.2f, 0.2f, 1};
    Color playerColor{0.2f, 0.5f, 1, 1};
    Color trainerColor{0.2f, 0.85f, 0.4f, 1};
    Color miscColor{1, 0.85f, 0.2f, 1};

    /// Creates the interactables from the simulator's lists; nothing without a simulator.
    void BuildWorld();
    void AddSpawner(Vec3 pos, int index);
    void AddTrainer(Vec3 pos, int index);
    void AddDojo(Vec3 pos);
    void AddRestRoom(Vec3 pos);
    /// The nearest interactable closer than 2.2, the earlier on a tie; or null.
    const Interactable* FindClosestInteractable() const;
    /// Places the orthographic camera over the whole level, centred on the player whom it follows.
    void ConfigureCameraTopDown();
    /// Keeps the camera over the player, at its height and size.
    void FollowCamera();
    /// Builds the interface.
    void SetupUI();
    /// The description of the nearest interactable, empty for none.
    void UpdateObjectInfo(const Interactable* closest);
    void UpdatePlayerStats();
    void UpdateBars();
    /// What the shape is and what its keys do.
    std::string GetInteractableInfo(const Interactable& it) const;
    /// A bar of '#' and '.' in brackets, with the numbers.
    static std::string BuildBar(float current, float max, int length);
    /// One bar of the interface; returns its fill.
    Image& CreateBar(SceneObject& parent, Vec2 anchoredPos, Color color);
    void CreateStatLabel(SceneObject& parent, Vec2 anchoredPos, const std::string& label);
    /// The death message panel, hidden.
    SceneObject& CreateModal(SceneObject& parent);
    void ShowDeathModal(const std::string& summary);
    /// Colours the object's renderer; nothing without one.
    static void SetColor(SceneObject& go, Color color);
    /// The plain sprite that every bar shares, made on first use.
    static Sprite GetUISprite();

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// A shape at the position, coloured, with its interactable.
    Interactable& AddShape(PrimitiveType shape, std::string name, Vec3 pos, Color color);
    /// The keys and the gamepad stick as a vector of length 1 or 0.
    Vec3 MoveInput();
    void RunActions(const Interactable& closest) const;
    Camera* TheCamera() const;

    /// The gamepad's left stick as last reported.
    Vec2 stick{};
};

} // namespace Vardello::Prototype
