/*
 * Checks how a shield charge's cooldown timer becomes the fill of its picture, first as bare
 * arithmetic and then on live views in a scene. The fixture keeps a row of views in step with the
 * model's charges through a reaction. The tests write timers to the model, step the engine and
 * read the fill back from the views, so a change has to travel the whole way from model to screen.
 */
#include "content/legacy/ui/LegacyShieldLayout.h"
#include "content/ui/kit/Kit.h"
#include "engine/platform/Screen.h"
#include "engine/reactive/Reaction.h"
#include "engine/render/Camera.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/ui/AWindow.h"
#include "legacy/ui/shield/ShieldViews.h"

namespace Content::Scripts::UI::New::Shield {
namespace {

using namespace Engine;
using DataModels::ShieldModel;

TEST(ShieldChargeFillTest, AChargeFillsWithTheShareOfItsCooldownThatHasPassed)
{
    struct Case {
        float timer, cooldown, fill;
    };
    // The fill is the part of the cooldown already over: a timer of 0.75 out of 1.5 gives 0.5. A
    // timer of 2 runs past the cooldown and must give 0, not a negative fill, and a cooldown of 0
    // counts as ready whatever the timer says.
    for (const Case& c : {Case{0, 1.5f, 1}, Case{0.75f, 1.5f, 0.5f}, Case{1.5f, 1.5f, 0}, Case{2, 1.5f, 0},
                          Case{0, 0, 1}, Case{0.4f, 0, 1}})
        EXPECT_FLOAT_EQ(ShieldChargeView::FillOf(c.timer, c.cooldown), c.fill) << c.timer << " of " << c.cooldown;
}

/// A row of charge views over the shield's charges, kept as the main window keeps them.
class ShieldViewTest : public DataModels::Testing::LegacyModelsTest {
protected:
    ShieldViewTest()
    {
        StartRoot();
        scene.AddChild("Camera", {0, 1, -6}).Add<Engine::Camera>();
        Vardello::Kit::Node screen = Vardello::Kit::MakeScreen(scene, Vardello::Kit::Order::Hud);
        row = Vardello::Kit::AddRow(screen, 12).At(Align::MiddleCenter);
        scene.SetActive(true);
        // The lambda captures this, so the reaction is tied to a lifetime that the fixture owns.
        Engine::React(bindings.GetLifetime(), [this] {
            Helpers::AWindow::UpdateListBaseViews<ShieldChargeView>(
                Shield().Charges(), views, Vardello::Content::Legacy::LegacyShieldChargeViewTemplate(), *row, 5, 1);
        });
        Step();
    }

    ShieldModel& Shield() const { return Model<ShieldModel>(); }
    float FillOf(std::size_t index) const { return views.at(index)->filling->FillAmount(); }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Ref<RectTransform> row;
    LifetimeController bindings;
    std::vector<Ref<ShieldChargeView>> views;
};

TEST_F(ShieldViewTest, EachChargeShowsFullWhenReadyEmptyWhenUsedAndRefillsAsItsTimerRunsDown)
{
    ASSERT_EQ(views.size(), 3u);
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_FLOAT_EQ(FillOf(index), 1) << index;

    const auto used = Shield().Charges()[1];
    used->SetCooldownTimer(Shield().ChargeCooldown());
    Step();
    EXPECT_NEAR(FillOf(1), 0, 0.02f);
    EXPECT_FLOAT_EQ(FillOf(0), 1);
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        Step();
        Screenshot(size.x == 540 ? "legacy_shield_charges_540" : "legacy_shield_charges_1080");
    }
    // The wide tolerance takes in the steps already spent on the first check and the screenshots.
    RunFor(Shield().ChargeCooldown() / 2);
    EXPECT_NEAR(FillOf(1), 0.5f, 0.05f) << "halfway through its cooldown";
    // A whole cooldown is more than the half that was left, so this also shows that the fill stops
    // at 1.
    RunFor(Shield().ChargeCooldown());
    EXPECT_FLOAT_EQ(FillOf(1), 1);

    // A view bound to another charge follows only that one.
    ShieldChargeView& view = *views[0];
    view.UpdateData(Shield().Charges()[2]);
    Shield().Charges()[0]->SetCooldownTimer(1);
    Step();
    EXPECT_FLOAT_EQ(view.filling->FillAmount(), 1);
    Shield().Charges()[2]->SetCooldownTimer(Shield().ChargeCooldown());
    Step();
    EXPECT_NEAR(view.filling->FillAmount(), 0, 0.02f);
}

} // namespace
} // namespace Content::Scripts::UI::New::Shield
