/*
 * Opens combat exhibits by taps and drags on the workshop's own interface, and checks that the
 * splash appears and that one held finger both strikes and aims.
 */
#include "combat/hits/SplashVisualizer.h"
#include "combat/units/UnitsTest.h"
#include "engine/scene/Scenes.h"

namespace Vardello {
namespace {

class CombatExhibitsTest : public UnitsTest {
protected:
    void Open(const std::string& exhibit)
    {
        ui.Tap("Exhibits");
        RunFor(0.5f);
        ui.Drag("ExhibitList/List", {0, 400});
        RunFor(0.5f);
        ui.Tap("ExhibitList/" + exhibit);
    }
};

TEST_F(CombatExhibitsTest, TheSplashShowsAndOneFingerOnThePadStrikesAndAims)
{
    Launch("workshop");
    Open("Splash");
    EXPECT_NE(Scenes::FindFirst<SplashVisualizer>(), nullptr);

    Open("Strike pad");
    // The finger is not lifted between the press and the move, so the pad sees a drag of 100 to
    // the right.
    ui.MoveTo(ui.Press("StrikePad/Pad") + Vec2(100, 0));
    Step(3);
    EXPECT_TRUE(Player().IsPlayingCombo());
    EXPECT_GT(PlayerController::ReadInputWorldDir().x, 0.9f);
    Screenshot("strike_pad");
}

} // namespace
} // namespace Vardello
