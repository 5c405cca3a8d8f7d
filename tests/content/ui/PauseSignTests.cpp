#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PauseSign.h"
#include "support/game/GameTest.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;

class PauseSignTest : public Testing::GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    /// Read without the driver, which lays out whatever it looks at.
    static const RectTransform& Part(std::string_view name)
    {
        const auto* sign = Engine::Scenes::FindFirst<Vardello::PauseSign>();
        return sign->sign->FindDescendant(name)->Get<RectTransform>();
    }
};

TEST_P(PauseSignTest, LosingTheFocusShowsThePauseOverEverythingUntilTheFocusIsBack)
{
    Launch(GetParam());
    RunFor(0.5f);
    const auto paused = [this] { return ui.Shows("Play goes on when you come back to the window."); };
    EXPECT_FALSE(paused());
    const SceneObject& stick = ui.Get("Stick");
    ASSERT_TRUE(ui.CanReach(stick));

    // No frame runs while the focus is away, so the sign is laid out at once, for the still picture.
    runtime->SetFocused(false);
    const RectTransform& title = Part("Title");
    EXPECT_GT(title.WorldCenter().y - title.Size().y / 2, Part("Hint").WorldCenter().y) << "the sign is not laid out";
    EXPECT_TRUE(paused());
    EXPECT_EQ(ui.TextOf("PauseSign/Title"), "Paused");
    EXPECT_FALSE(ui.CanReach(stick));

    runtime->SetFocused(true);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(ui.CanReach(stick));
}

INSTANTIATE_TEST_SUITE_P(BothGames, PauseSignTest, ::testing::Values("main", "legacy"));

} // namespace
