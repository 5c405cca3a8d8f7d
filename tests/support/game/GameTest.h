#pragma once

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"
#include "support/EngineTest.h"

namespace Vardello {
class CurrenciesModel;
class EnemyController;
class PlayerController;
} // namespace Vardello

namespace Testing {

/// Starts the real game, with its start-up hooks, in a headless run. A test first prepares the data folder or the
/// options if it needs to, then launches.
class GameTest : public EngineTest {
protected:
    /// Starts one of the program's scenes in a new run, and runs its first frames.
    void Launch(std::string scene = "main");
    /// Starts the whole game on the flat arena floor, with the player at the origin. populate adds to the level before
    /// anything is created, and runs again on every Relaunch.
    void LaunchArena(std::function<void(Engine::SceneObject& level)> populate = {});
    /// Quits, if the game is running, and starts the same scene again on the same data folder.
    void Relaunch();
    /// Quits, and replaces save.json for the next launch.
    void WriteSave(std::string_view json);
    /// As WriteSave, with no last good copy behind the save, so that a value that cannot be read starts from its
    /// default instead of the copy's.
    void WriteSaveWithoutCopy(std::string_view json);
    /// save.json as it is on disk.
    Engine::Json ReadSave() const;

    /// A level entry or other asset, written inline.
    static Engine::AssetNode Asset(std::string_view json);

    static Vardello::PlayerController& Player();
    static Vardello::CurrenciesModel& Wallet();
    static double Gold();
    /// The registered enemies and crates, oldest first.
    static std::vector<Vardello::EnemyController*> Enemies();

private:
    Engine::StartUp startUp;
};

} // namespace Testing
