/*
 * Runs the sandbox's game loop on top of the simulator, which holds the game's state. OnCreate
 * starts the simulator, places shapes with their actions, frames the camera around them and builds
 * the interface. Each frame then advances the simulator's time, moves the player, finds the
 * nearest shape in reach, runs its actions on a key press and refreshes the texts and bars. Shape
 * names link the two halves: AddShape stores a name, and GetInteractableInfo reads from it which
 * data to describe.
 */
#include "prototype/SimplePrototypeScene.h"

#include "engine/core/Strings.h"
#include "engine/input/Inputs.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "prototype/ActionSimulator.h"

#include <algorithm>

namespace Vardello::Prototype {

namespace {

/// How near the player must stand to use a shape.
constexpr float InteractRange = 2.2f;
/// The developer's line from the player to what E and R would use.
constexpr Color ReachLineColor{1, 0.92156863f, 0.015686275f, 1};

/// The index after the prefix when it names an entry of a list of that size.
std::optional<std::size_t> IndexAfter(std::string_view name, std::string_view prefix, std::size_t count)
{
    // "Spawner_2" with the prefix "Spawner_" and a count of 3 gives 2, while "Spawner_3" gives
    // nothing, so a caller can index its list without a further check.
    if (!name.starts_with(prefix))
        return std::nullopt;
    const std::optional<long long> index = ParseInteger(name.substr(prefix.size()));
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= count)
        return std::nullopt;
    return static_cast<std::size_t>(*index);
}

/// -1, 0 or +1 from a pair of opposite keys, each with a second key.
float KeyAxis(Key negative, Key negativeToo, Key positive, Key positiveToo)
{
    const bool back = Inputs::IsHeld(negative) || Inputs::IsHeld(negativeToo);
    const bool ahead = Inputs::IsHeld(positive) || Inputs::IsHeld(positiveToo);
    return static_cast<float>(ahead) - static_cast<float>(back);
}

} // namespace

void SimplePrototypeScene::OnCreate()
{
    if (!simulator)
        simulator = Scenes::FindFirst<ActionSimulator>();
    if (!player) {
        SceneObject& capsule = Primitives::Create(PrimitiveType::Capsule);
        capsule.SetName("Player");
        SetColor(capsule, playerColor);
        player = capsule;
    }
    playerStartPosition = player->Position();
    if (!Camera::Main()) {
        SceneObject& camera = SceneObject::Create("Camera");
        // A plain dark floor, on which the shapes and the white texts stand out.
        camera.Add<Camera>().background = Color{0.16f, 0.17f, 0.2f, 1};
        camera.SetTag("MainCamera");
    }
    // BuildWorld reads the simulator's lists, so the game is set up first; the camera in turn
    // measures the shapes that BuildWorld adds.
    if (simulator)
        simulator->InitGame();
    BuildWorld();
    ConfigureCameraTopDown();
    SetupUI();
}

void SimplePrototypeScene::OnUpdate()
{
    // Without a simulator there is no game to advance, and nothing to show.
    if (!player || !simulator)
        return;
    const float delta = Time::Delta();
    simulator->UpdateTime(delta);
    player->SetPosition(player->Position() + MoveInput() * moveSpeed * delta);

    // Points into the interactables vector and is used again after the actions have run, so an
    // action must not add or remove entries there.
    const Interactable* closest = FindClosestInteractable();
    if (closest) {
        DebugLines::Line(player->Position(), closest->pos, ReachLineColor);
        RunActions(*closest);
    }
    // Refreshed after the actions, so the texts and bars already show what a key press changed in
    // this frame.
    UpdateObjectInfo(closest);
    UpdatePlayerStats();
    UpdateBars();

    // Clearing the flag makes one death move the player and open the message once. This comes
    // before FollowCamera, which then shows the start position in the same frame.
    if (simulator->wasDead) {
        player->SetPosition(playerStartPosition);
        ShowDeathModal(simulator->lastDeathSummary);
        simulator->wasDead = false;
    }
    FollowCamera();
}

Vec3 SimplePrototypeScene::MoveInput()
{
    float x = KeyAxis(Key::A, Key::Left, Key::D, Key::Right);
    float z = KeyAxis(Key::S, Key::Down, Key::W, Key::Up);
    const Vec2 gamepad = Inputs::GamepadStick();
    // On each axis the stronger input wins: with D held, a stick at 0.5 changes nothing, while
    // without keys a stick at -0.4 counts as -0.4.
    if (std::abs(gamepad.x) > std::abs(x))
        x = gamepad.x;
    if (std::abs(gamepad.y) > std::abs(z))
        z = gamepad.y;
    const Vec3 move{x, 0, z};
    // Only the direction survives, so W with D gives about (0.71, 0, 0.71) and no faster diagonal,
    // and a light push on the stick walks at full speed. The threshold keeps a zero vector from
    // being normalised.
    return Length(move) > 0.00001f ? Normalized(move) : Vec3{};
}

void SimplePrototypeScene::RunActions(const Interactable& closest) const
{
    // Copies, so that an action may replace the interactable's own.
    const std::function<void()> primary = closest.primaryAction;
    const std::function<void()> secondary = closest.secondaryAction;
    // Each action is tested because calling an empty function would throw, and a spawner or the
    // dojo has no secondary one. With both keys pressed in one frame both run, the primary first.
    if ((Inputs::WasPressed(Key::E) || Inputs::WasPressed(Key::GamepadSouth)) && primary)
        primary();
    if ((Inputs::WasPressed(Key::R) || Inputs::WasPressed(Key::GamepadNorth)) && secondary)
        secondary();
}

void SimplePrototypeScene::BuildWorld()
{
    if (!simulator)
        return;
    for (std::size_t i = 0; i < simulator->spawners.size(); ++i)
        AddSpawner(simulator->spawners[i].position, static_cast<int>(i));
    for (std::size_t i = 0; i < simulator->trainers.size(); ++i)
        AddTrainer(simulator->trainers[i].position, static_cast<int>(i));
    AddDojo(simulator->player.dojo.position);
    AddRestRoom(simulator->player.restRoom.position);
}

SimplePrototypeScene::Interactable& SimplePrototypeScene::AddShape(PrimitiveType shape, std::string name, Vec3 pos,
                                                                   Color color)
{
    SceneObject& object = Primitives::Create(shape);
    object.SetName(name);
    object.SetPosition(pos);
    SetColor(object, color);
    interactables.push_back({.pos = pos, .name = std::move(name)});
    // The reference holds until the next push_back, which may move the entries, so the Add methods
    // fill in the actions at once.
    return interactables.back();
}

void SimplePrototypeScene::AddSpawner(Vec3 pos, int index)
{
    Interactable& it = AddShape(PrimitiveType::Cube, fmt::format("Spawner_{}", index), pos, spawnerColor);
    const auto at = static_cast<std::size_t>(index);
    // The action keeps the index and looks the spawner up at each press, so the list may be
    // reallocated in between; at() throws if the entry is gone.
    it.primaryAction = [this, at] { simulator->ActionFight(simulator->spawners.at(at)); };
    it.primaryLabel = "Бой";
}

void SimplePrototypeScene::AddTrainer(Vec3 pos, int index)
{
    Interactable& it = AddShape(PrimitiveType::Sphere, fmt::format("Trainer_{}", index), pos, trainerColor);
    const auto at = static_cast<std::size_t>(index);
    it.primaryAction = [this, at] { simulator->ActionTraning(simulator->trainers.at(at)); };
    it.primaryLabel = "Тренироваться";
    it.secondaryAction = [this, at] { simulator->ActionUpgradeTrainer(simulator->trainers.at(at)); };
    it.secondaryLabel = "Улучшить";
}

void SimplePrototypeScene::AddDojo(Vec3 pos)
{
    // GetInteractableInfo compares with this exact name, so both must change together.
    Interactable& it = AddShape(PrimitiveType::Cylinder, "Dojo", pos, miscColor);
    it.primaryAction = [this] { simulator->ActionDojo(); };
    it.primaryLabel = "+10 энергии";
}

void SimplePrototypeScene::AddRestRoom(Vec3 pos)
{
    Interactable& it = AddShape(PrimitiveType::Capsule, "RestRoom", pos, miscColor);
    it.primaryAction = [this] { simulator->ActionRestRoom(); };
    it.primaryLabel = "Отдохнуть";
    it.secondaryAction = [this] { simulator->ActionUpgradeRestRoom(); };
    it.secondaryLabel = "Улучшить";
}

const SimplePrototypeScene::Interactable* SimplePrototypeScene::FindClosestInteractable() const
{
    if (!player)
        return nullptr;
    const Vec3 from = player->Position();
    const Interactable* closest = nullptr;
    // Starting from the range makes one test do for both reach and nearness. Height counts too: a
    // shape 2 away on the ground and 1 higher is about 2.24 away and out of reach.
    float closestDistance = InteractRange;
    for (const Interactable& it : interactables)
        if (const float distance = Distance(from, it.pos); distance < closestDistance) {
            closest = &it;
            closestDistance = distance;
        }
    return closest;
}

Camera* SimplePrototypeScene::TheCamera() const
{
    return Camera::Main();
}

void SimplePrototypeScene::ConfigureCameraTopDown()
{
    Camera* camera = TheCamera();
    if (!camera)
        return;
    const Vec3 start = player ? player->Position() : Vec3{};
    Vec2 min{start.x, start.z};
    Vec2 max = min;
    for (const Interactable& it : interactables) {
        min = glm::min(min, Vec2(it.pos.x, it.pos.z));
        max = glm::max(max, Vec2(it.pos.x, it.pos.z));
    }
    camera->orthographic = true;
    // The camera follows the player from the first frame on, so the level must fit around him and not around
    // its own middle; otherwise a level that lies off to one side is cut off at that side.
    const Vec2 centre{start.x, start.z};
    // The farther side on each axis counts. A player at x = 0 among shapes from -3 to 10 has a
    // reach of 10, and so a half width of 12.
    const Vec2 reach = glm::max(max - centre, centre - min);
    const float halfHeight = std::max(reach.y, 1.f) + 2;
    const float halfWidth = std::max(reach.x, 1.f) + 2;
    // The size is half the visible height, so the width is converted by the aspect: a half width
    // of 12 at 16:9 needs 6.75, which wins over a half height of 6.
    camera->orthographicSize = std::max(halfHeight, halfWidth / std::max(camera->Aspect(), 0.01f));
    camera->Object().SetPositionAndRotation({centre.x, 50, centre.y}, Euler(90, 0, 0));
}

void SimplePrototypeScene::FollowCamera()
{
    Camera* camera = TheCamera();
    if (!camera || !player)
        return;
    const Vec3 at = player->Position();
    camera->Object().SetPosition({at.x, camera->Object().Position().y, at.z});
}

std::string SimplePrototypeScene::GetInteractableInfo(const Interactable& it) const
{
    const bool primary = static_cast<bool>(it.primaryAction);
    const bool secondary = static_cast<bool>(it.secondaryAction);
    if (!simulator)
        return it.name;
    // The number in the name is checked against the present list; a name that no branch accepts
    // falls through to the last line and is shown as it is.
    if (const auto index = IndexAfter(it.name, "Spawner_", simulator->spawners.size())) {
        const ActionSimulator::SpawnerData& spawner = simulator->spawners[*index];
        return fmt::format("Spawner {}\nEnemies: {}\nHP: {:.1f}\nDmg: {:.1f}{}", *index, spawner.enemyCount, spawner.HP,
                           spawner.Dmg, primary ? "\n[E] Бой" : "");
    }
    if (const auto index = IndexAfter(it.name, "Trainer_", simulator->trainers.size())) {
        const ActionSimulator::TrainerData& trainer = simulator->trainers[*index];
        return fmt::format("Trainer {}\nLvl: {}\nEnergy: -{}\nExp: Hands {}, Legs {}, Spin {}, Jump {}{}{}", *index,
                           trainer.level, trainer.energyConsume, trainer.expHands, trainer.expLegs, trainer.expSpin,
                           trainer.expJump,
                           primary ? fmt::format("\n[E] Тренироваться (-{} EN)", trainer.energyConsume) : "",
                           secondary ? fmt::format("\n[R] Улучшить ({:.1f} gold)", trainer.GetUpgradeCost()) : "");
    }
    if (it.name == "Dojo")
        return fmt::format("Dojo\nCost: {:.1f} gold{}", simulator->player.dojo.Cost(),
                           primary ? "\n[E] +10 Energy" : "");
    if (it.name == "RestRoom") {
        const ActionSimulator::RestRoomData& room = simulator->player.restRoom;
        return fmt::format("Rest Room\nLvl: {}{}{}", room.level,
                           primary ? fmt::format("\n[E] Отдохнуть (-{} EN, +{:.0f} HP)", room.energyCost,
                                                 room.baseHeal * room.Efficiency())
                                   : "",
                           secondary ? fmt::format("\n[R] Улучшить ({:.1f} gold)", room.GetUpgradeCost()) : "");
    }
    return it.name;
}

std::string SimplePrototypeScene::BuildBar(float current, float max, int length)
{
    length = std::max(length, 1);
    const auto size = static_cast<std::size_t>(length);
    if (max <= 0)
        return fmt::format("[{}] {:.0f}/{:.0f}", std::string(size, '-'), current, max);
    const float ratio = std::clamp(current / max, 0.f, 1.f);
    // 30 of 80 at length 10 gives 3.75, so 4 '#' and 6 '.'. The bar is clamped but the numbers are
    // not: 120 of 100 shows a full bar and 120/100.
    const auto count = static_cast<std::size_t>(
        std::clamp(static_cast<int>(RoundHalfEven(ratio * static_cast<float>(length))), 0, length));
    return fmt::format("[{}{}] {:.0f}/{:.0f}", std::string(count, '#'), std::string(size - count, '.'), current, max);
}

void SimplePrototypeScene::SetColor(SceneObject& go, Color color)
{
    if (auto* renderer = go.Find<Renderer>())
        renderer->material = Materials::Lit(color);
}

} // namespace Vardello::Prototype
