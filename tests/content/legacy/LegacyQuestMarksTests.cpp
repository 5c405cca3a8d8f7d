#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/ui/world/WorldUnitHealthBarWindow.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/signs/Bounce.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/systems/QuestActiveStepPointerSystem.h"
#include "legacy/units/world/Npc.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;

using LegacyQuestMarksTest = Testing::GameTest;

/// The older scene marks its quests with its own bouncing signs: the sign over the sister who gives the first quest,
/// and, once that quest asks for the punks, the marker over each of them.
TEST_F(LegacyQuestMarksTest, TheNpcSignsAndTheTargetMarkersAreTheOlderGenerationsOwn)
{
    Launch("legacy");
    const auto sisterSign = [] {
        for (const auto* npc : Scenes::FindAll<Scripts::Npcs::Npc>())
            if (npc->npcKey == "step_sister")
                return npc->QuestSign.Get();
        return static_cast<SceneObject*>(nullptr);
    };
    ASSERT_TRUE(RunUntil([&] { return sisterSign() != nullptr; }));
    EXPECT_TRUE(sisterSign()->Find<Scripts::Signs::QuestSign>());

    Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require().Get("quest_test_kill_punk").StartQuest();
    const auto markedPunks = [] {
        std::vector<SceneObject*> marks;
        for (const auto* enemy : Scenes::FindAll<Scripts::Units::Enemy>())
            if (enemy->QuestMarker)
                marks.push_back(enemy->QuestMarker.Get());
        return marks;
    };
    ASSERT_TRUE(RunUntil([&] { return !markedPunks().empty(); }));
    for (SceneObject* mark : markedPunks())
        EXPECT_TRUE(mark->Find<Scripts::Signs::QuestUnitMarker>()) << mark->Path();
}

/// The screen's pixels that the sign's glyph covers.
Rect OnScreen(const SceneObject& sign)
{
    const Camera& camera = *Camera::Main();
    const Bounds bounds = sign.FindInChildren<MeshRenderer>()->WorldBounds();
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point =
            bounds.center + bounds.extents * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec2 pixel = Vec2(camera.WorldToViewportPoint(point)) * Vec2(Screen::Size());
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromMinMax(min, max);
}

/// In a crowded fight the bars over the enemies stack; the marker over each enemy that the quest asks for still shows
/// whole as it bobs, just over its own bar wherever the bar goes, or beside it where another bar lies over that place,
/// and clear of every other bar. Over an enemy whose bar has given way to the others the marker keeps its place, and
/// the bars that show keep off it too.
TEST_F(LegacyQuestMarksTest, TheTargetMarkersOfACrowdedFightStandOverTheirBarsClearOfTheOthers)
{
    Screen::SetSize({540, 960});
    Launch("legacy");
    Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require().Get("quest_test_kill_punk").StartQuest();
    // Six of the punks that the quest asks for, on open ground, the player in their middle.
    const Vec3 spot{0, 0, -22};
    SceneObject& object = SceneObject::CreateInactive("Crowded Camp");
    object.SetPosition(spot);
    auto& camp = object.Add<Scripts::Spawners::Spawner>();
    camp.guid = "crowded-camp";
    camp.unitsToSpawn["punks_man1"] = 6;
    camp.fightRadius = 7;
    camp.spawnRadius = 4;
    camp.refreshRate = 60;
    camp.dropKey = "drop_punk";
    camp.units = object.AddChild("Units");
    object.SetActive(true);
    auto& player = Scripts::Utils::Service<Scripts::Units::Player>::Require();
    player.Character().Motion().Warp(spot);
    const auto marked = [&] {
        return std::ranges::count_if(camp.AliveEnemies(),
                                     [](const auto& enemy) { return enemy && enemy->QuestMarker; });
    };
    ASSERT_TRUE(RunUntil([&] { return marked() == 6; }));
    RunFor(2);
    Screenshot("legacy_quest_markers_over_a_crowd_540");

    const auto& window = *Scenes::FindFirst<Scripts::UI::New::Unit::WorldUnitHealthBarWindow>();
    const Rect screen{0, 0, 540, 960};
    int covered = 0, apart = 0, checked = 0, alone = 0;
    for (int frame = 0; frame < 180; ++frame) {
        player.SetHealth(player.MaxHealth());
        RunFor(1 / 60.f);
        for (const auto& enemy : camp.AliveEnemies()) {
            const auto* own = enemy ? window.ViewOf(*enemy) : nullptr;
            if (!own || !enemy->QuestMarker || !own->content->Object().IsActiveInHierarchy())
                continue;
            const Rect mark = OnScreen(*enemy->QuestMarker), bar = own->content->ScreenRect();
            if (!screen.Overlaps(mark))
                continue;
            ++checked;
            // Beside the column of window buttons a crowd stands wedged: a bar may touch the box about a marker's
            // glyph by less than a pixel.
            const Rect glyph = Rect::FromMinMax(mark.Min() + Vec2(1), mark.Max() - Vec2(1));
            for (const auto& other : window.Views())
                covered += other && other->Shows() && glyph.Overlaps(other->content->ScreenRect());
            if (!own->Shows()) {
                ++alone;
                continue;
            }
            // Its tip over the bar, whose width it shares, by no more than a bounce and a few pixels; or, where that
            // place is taken, beside the bar at its height.
            const bool over = mark.Min().y >= bar.Max().y && mark.Min().y <= bar.Max().y + 40 &&
                              mark.Max().x >= bar.Min().x && mark.Min().x <= bar.Max().x;
            const bool beside =
                mark.Max().y >= bar.Min().y && mark.Min().y <= bar.Max().y + 40 &&
                (std::abs(mark.Min().x - bar.Max().x) < 20 || std::abs(bar.Min().x - mark.Max().x) < 20);
            apart += !over && !beside;
        }
    }
    EXPECT_GT(checked - alone, 180);
    EXPECT_GT(alone, 0) << "so dense a crowd has bars that give way";
    EXPECT_EQ(covered, 0) << "markers under a bar, counted frame by frame, of " << checked;
    EXPECT_EQ(apart, 0) << "markers away from their own bars";
}

// Quest two ends at the coach, and the next giver, the dockhand, stands off the screen: the arrow by the hero leads to
// him from where the hero stands, on a phone, a tablet and a wide window, and hides once the dockhand shows.
TEST_F(LegacyQuestMarksTest, AfterTheCoachsQuestTheArrowLeadsFromHimToTheNextGiverOffTheScreen)
{
    Launch("legacy");
    auto& quests = Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require();
    for (const char* key : {"quest_test_kill_punk", "quest_coach_workout"}) {
        auto& quest = quests.Get(key);
        quest.StartQuest();
        for (int step = 0; step < 10 && !quest.IsCompleted(); ++step) {
            RunFor(0.2f);
            quest.AddProgress(1);
        }
        ASSERT_TRUE(quest.IsCompleted()) << key;
    }
    const auto npc = [](std::string_view key) {
        for (const auto* each : Scenes::FindAll<Scripts::Npcs::Npc>())
            if (each->npcKey == key)
                return each->Position();
        throw std::logic_error("no such NPC");
    };
    const auto& pointers = Scripts::Utils::Service<Scripts::Systems::QuestActiveStepPointerSystem>::Require();
    for (Vec2i size : {Vec2i(720, 1280), Vec2i(960, 1280), Vec2i(1920, 1080)}) {
        Screen::SetSize(size);
        Character::Player()->Motion().Warp(npc("npc_coach") + Vec3(1.5f, 0, -1.5f));
        RunFor(1);
        const Vec3 dockhand = npc("npc_dockhand");
        const Vec3 seen = Camera::Main()->WorldToViewportPoint(dockhand);
        ASSERT_FALSE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << "off the screen";
        const auto* arrow = pointers.GiverPointer();
        ASSERT_TRUE(arrow && arrow->Object().IsActiveInHierarchy()) << size.x;
        const Vec3 here = Character::Player()->Object().Position();
        const Vec3 way = arrow->Object().Position() - here, toDockhand = dockhand - here;
        EXPECT_GT(glm::dot(glm::normalize(Vec3(way.x, 0, way.z)), glm::normalize(Vec3(toDockhand.x, 0, toDockhand.z))),
                  0.98f)
            << size.x;
    }
    Character::Player()->Motion().Warp(npc("npc_dockhand") + Vec3(1.5f, 0, -1.5f));
    RunFor(1);
    EXPECT_FALSE(pointers.GiverPointer() && pointers.GiverPointer()->Object().IsActiveInHierarchy())
        << "beside him his sign shows the way";
}

} // namespace
} // namespace Vardello::Content
