/*
 * Stages a repeatable brawl: the constructor brings the main scene to a settled state, enemies are
 * then placed in a spiral round the crossroads, and each call to Play prepares one frame that the
 * caller must step itself.
 */
#include "StreetFight.h"

#include "combat/units/PlayerController.h"
#include "content/units/Spawners.h"
#include "content/units/UnitContent.h"
#include "engine/input/Inputs.h"
#include "foundation/services/SceneObjectPool.h"

namespace Vardello {

namespace {

constexpr Vec3 Crossroads{48, 0, 41};

} // namespace

StreetFight::StreetFight(BenchRun& run)
{
    run.Launch("main");
    run.runtime.SetFocused(false);
    run.runtime.SetFocused(true);
    Service<PlayerController>::Require().WarpTo(Crossroads);
    // At 60 frames a second this is ten seconds of game, run before any enemy exists.
    for (int frame = 0; frame < 600; ++frame) {
        windows.Tick(0);
        run.runtime.Step();
    }
}

void StreetFight::AddEnemies(int count, float hitPoints)
{
    constexpr float GoldenAngle = 137.5f;
    constexpr std::array Kinds{"enemy_punk", "enemy_punk_2", "enemy_girl", "enemy_punk_blue"};
    const std::string params = fmt::format(R"({{"hp": {}, "damage": 1, "detectRadius": 50, "leash": 100}})", hitPoints);

    for (int i = 0; i < count; ++i) {
        // The enemy with i = 4 stands at 4 * 137.5 = 550, that is 190 degrees, and 2 + 4 % 3 = 3
        // units out.
        const Vec3 place = Crossroads + Euler(0, i * GoldenAngle, 0) * Axis::Forward * (2.f + i % 3);
        const Template& kind = Content::LoadUnitData()->GetByKey(Kinds[i % Kinds.size()])->unitTemplate;
        auto& enemy = SceneObjectPool::Instantiate(kind, place, {}).Get<EnemyController>();
        enemy.ResetForPool();
        enemy.SetupFromParams(Content::ReadSpawnParams(AssetNode(Json::Parse(params), "bench")));
        enemies.emplace_back(enemy);
    }
}

void StreetFight::Play()
{
    auto& player = Service<PlayerController>::Require();
    // With a maximum of 100, 79 is refilled and 80 is left alone.
    if (player.Hp() < player.hpMax.Value() * 0.8)
        player.SetHp(player.hpMax.Value());
    windows.Tick(0);
    // Sends the opposite of the key's present state, so that presses and releases alternate
    // instead of one long hold.
    Inputs::Push(KeyEvent{Key::Space, !Inputs::IsHeld(Key::Space)});
}

int StreetFight::LivingEnemies() const
{
    return static_cast<int>(
        std::ranges::count_if(enemies, [](const auto& enemy) { return enemy && enemy->IsAlive(); }));
}

} // namespace Vardello
