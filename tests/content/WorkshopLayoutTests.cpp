/*
 * Launches the workshop at several screen sizes and projects points on the sparring fighters'
 * bodies to the screen, where none may fall on the button that opens the exhibits.
 */
#include "engine/character/Character.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

class WorkshopLayoutTest : public Testing::GameTest {
protected:
    /// Points down the body of a fighter standing there, from the shins to the head, and the reach of either arm.
    static std::vector<Vec3> BodyOf(const SceneObject& fighter)
    {
        std::vector<Vec3> points;
        for (float height : {0.3f, 0.9f, 1.5f})
            for (float side : {-0.5f, 0.f, 0.5f})
                points.push_back(fighter.Position() + Vec3(side, height, 0));
        return points;
    }
};

TEST_F(WorkshopLayoutTest, TheSparringFightersStandClearOfTheToolsButtonOnTallAndSquareScreens)
{
    for (Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(900, 1200)}) {
        // The size is read at launch, so it is set first, and each pass ends with Quit before the
        // next size.
        options.size = size;
        Launch("workshop");
        RunFor(0.5f);
        const RectTransform& tools = ui.Get("Exhibits").Get<RectTransform>();
        int fighters = 0;
        for (const Character* fighter : Scenes::FindAll<Character>()) {
            // Other characters may be in the scene, so only children of the sparring ring count.
            const SceneObject* ring = fighter->Object().Parent();
            if (!ring || ring->Name() != "MeleeSparring")
                continue;
            ++fighters;
            for (Vec3 point : BodyOf(fighter->Object()))
                EXPECT_FALSE(tools.ContainsScreenPoint(Vec2(Camera::Main()->WorldToScreenPoint(point))))
                    << fighter->Object().Name() << " at " << size.x << "x" << size.y;
        }
        // Without this count the test would pass if no fighter were found.
        EXPECT_EQ(fighters, 2);
        Screenshot(fmt::format("workshop_sparring_{}x{}", size.x, size.y));
        Quit();
    }
}

} // namespace
} // namespace Vardello::Content
