/*
 * Starts the whole game in a test's runtime and gives short ways to its save file, player, wallet
 * and enemies. Launch and LaunchArena fill startUp and leave the rest to Relaunch, which restarts
 * the engine and starts from it, so later relaunches repeat the same scene. The accessors look the
 * game's objects up at each call and store nothing.
 */
#include "support/game/GameTest.h"

#include "app/StartUp.h"
#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "combat/units/UnitCache.h"
#include "content/scenes/Arena.h"
#include "content/scenes/GameScene.h"
#include "economy/wallet/CurrenciesModel.h"
#include "economy/wallet/CurrencyNames.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"

namespace Testing {

using namespace Vardello;

void GameTest::Launch(std::string scene)
{
    startUp = MakeStartUp(std::move(scene));
    Relaunch();
}

void GameTest::LaunchArena(std::function<void(SceneObject&)> populate)
{
    // Captures populate by value, because the level is built after this method's parameters may be
    // gone, and again on each Relaunch.
    const auto buildLevel = [populate](SceneObject& level) {
        Content::AddArenaGround(level);
        if (populate)
            populate(level);
    };
    const Template arena("arena", [buildLevel](SceneObject& root) { Content::BuildGameScene(root, {buildLevel}); });
    startUp = MakeStartUp(arena.Name());
    // Registered by a start-up hook and not right here, so that every new run registers the arena
    // for itself.
    startUp.earliest.push_back([arena] { Scenes::Register(arena); });
    Relaunch();
}

void GameTest::Relaunch()
{
    Restart();
    runtime->Start(startUp);
    Step(2);
}

void GameTest::WriteSave(std::string_view json)
{
    // The running game is ended first, so that it cannot write its own save over this one.
    Quit();
    Files::Replace(options.dataFolder / "save.json", json);
}

void GameTest::WriteSaveWithoutCopy(std::string_view json)
{
    WriteSave(json);
    // Removed last, so that neither the quitting game nor the replacing of the save can leave a
    // copy behind.
    std::filesystem::remove(options.dataFolder / "save.json.bak");
}

Json GameTest::ReadSave() const
{
    // Without a save file this is an empty object.
    return Json::Parse(Files::Read(options.dataFolder / "save.json").value_or("{}"));
}

AssetNode GameTest::Asset(std::string_view json)
{
    return AssetNode(Json::Parse(json), "test");
}

PlayerController& GameTest::Player()
{
    return Service<PlayerController>::Require();
}

CurrenciesModel& GameTest::Wallet()
{
    return *Player().wallet;
}

double GameTest::Gold()
{
    return Wallet().Get(CurrencyNames::GOLD);
}

std::vector<EnemyController*> GameTest::Enemies()
{
    std::vector<EnemyController*> enemies;
    // Units of other kinds fail the cast and are left out; the cache's order is kept.
    for (Unit* unit : UnitCache::Instance().Values())
        if (auto* enemy = dynamic_cast<EnemyController*>(unit))
            enemies.push_back(enemy);
    return enemies;
}

} // namespace Testing
