/*
 * Sends reward icons from a start marker to a target and checks how the amount is split, when the
 * icons land and when they are painted; two more tests check how the stat and reward widgets write
 * numbers. The fixture gives the flight component a template whose factory wires the icon's image
 * and rectangle. AnimateToTarget reports a landing through a callback with a share and a flag for
 * the last one, which the tests collect while time runs.
 */
#include "engine/core/Global.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/Overlay.h"
#include "foundation/services/LegacyService.h"
#include "legacy/ui/AnimationToTarget.h"
#include "legacy/ui/StatWidget.h"
#include "legacy/ui/TargetEffectView.h"
#include "legacy/ui/trainings/TrainingWidgets.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Content::Scripts::Stats::StatParameters;

class FlyingRewardTest : public Testing::EngineTest {
protected:
    FlyingRewardTest()
    {
        canvas.Add<RectTransform>();
        canvas.Add<Canvas>();
        flights.targetEffectTemplate = Template("RewardIcon", [](SceneObject& root) {
            root.Add<RectTransform>();
            TargetEffectView& view = root.Add<TargetEffectView>();
            view.image = root.Add<Image>();
            view.rectTransform = root.Get<RectTransform>();
        });
        // The markers lie 500 units apart, 400 across and 300 up, which together with the speed
        // sets how long a flight takes.
        start.SetAnchoredPosition({-200, 0});
        target.SetAnchoredPosition({200, 300});
    }

    SceneObject& canvas = SceneObject::Create("Canvas");
    AnimationToTarget& flights = canvas.Add<AnimationToTarget>();
    RectTransform& start = RectTransform::Create("Start", canvas);
    RectTransform& target = RectTransform::Create("Target", canvas);
};

TEST_F(FlyingRewardTest, AmountFliesAsUpToFiveIconsWhoseSharesNeverExceedIt)
{
    EXPECT_EQ(Content::Scripts::Utils::Service<AnimationToTarget>::Get(), &flights);
    flights.speed = 2000;
    struct Case {
        float amount;
        std::vector<float> shares;
    };
    // Below 1 a single icon carries it all, 3 gives three icons of 1, and 12 is more than five
    // icons can carry at 1 each, so they take 12 / 5 = 2.4.
    for (const Case& test : {Case{0.4f, {0.4f}}, Case{3, {1, 1, 1}}, Case{12, {2.4f, 2.4f, 2.4f, 2.4f, 2.4f}}}) {
        std::vector<float> shares;
        int lasts = 0;
        // The callback captures locals of this round by reference, so the round waits for the last
        // landing before they go.
        flights.AnimateToTarget(start, target, "exp", test.amount, [&](float share, bool isLast) {
            shares.push_back(share);
            lasts += isLast;
        });
        ASSERT_TRUE(RunUntil([&] { return lasts == 1; }, 3)) << test.amount;
        ASSERT_EQ(shares.size(), test.shares.size()) << test.amount;
        float sum = 0;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_NEAR(shares[i], test.shares[i], 1e-5) << test.amount;
            sum += shares[i];
        }
        // No tolerance here: splitting may lose a trifle to rounding but must not hand out more
        // than the amount.
        EXPECT_LE(sum, test.amount);
    }
}

TEST_F(FlyingRewardTest, IconsLeaveOneAfterAnotherLandOnTheTargetAndGoBackToThePool)
{
    flights.speed = 1000;
    std::vector<float> arrivals;
    flights.AnimateToTarget(start, target, "exp", 2, [&](float, bool) { arrivals.push_back(Time::Now()); });
    // At 1000 units a second a straight flight over the 500 units takes 0.5 s, so nothing should
    // have landed after 0.3 s.
    RunFor(0.3f);
    EXPECT_TRUE(arrivals.empty());
    ASSERT_TRUE(RunUntil([&] { return arrivals.size() == 2; }, 2));
    EXPECT_NEAR(arrivals[1] - arrivals[0], flights.delay, 0.02f);
    // A landing moves the target's scale away from 1 for a moment, and it must come back to
    // exactly 1.
    Step(3);
    EXPECT_NE(target.Object().LocalScale(), Vec3(1));
    RunFor(0.3f);
    EXPECT_EQ(target.Object().LocalScale(), Vec3(1));
    for (const SceneObject* child : target.Object().Parent()->Children())
        EXPECT_FALSE(child->Find<TargetEffectView>() && child->IsActiveSelf());
}

TEST_F(FlyingRewardTest, AnIconForeseenForItsTargetIsPaintedAtTheSizeItFliesAtBeforeItsFirstLaunch)
{
    // The canvas sleeps while the template and the scaler are set, so it wakes with both in place.
    canvas.SetActive(false);
    flights.targetEffectTemplate = Template("RewardIcon", [](SceneObject& root) {
        root.Add<RectTransform>().SetSizeDelta({100, 100});
        TargetEffectView& view = root.Add<TargetEffectView>();
        view.image = root.Add<Image>();
        view.rectTransform = root.Get<RectTransform>();
    });
    // A canvas of half a pixel a unit is scaled by half, and an icon placed keeping its pose in the world is not: it is
    // drawn at twice the size that its rectangle on the canvas gives.
    auto& scaler = canvas.Add<CanvasScaler>();
    scaler.mode = CanvasScaler::Mode::Constant;
    scaler.constantScale = 0.5f;
    canvas.SetActive(true);
    runtime->Draw();
    flights.Foresee(target, "exp");
    // Frames are drawn with no Step between them, which gives the icon time to be painted before
    // its launch. By its rectangle the 100 units would come to 50 pixels on this canvas, but it
    // flies at 100, and that is the size to paint.
    for (int frame = 0; frame < 60; ++frame)
        runtime->Draw();

    flights.AnimateToTarget(start, target, "exp", 1, {});
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        runtime->Draw();
        // A pixel painted here would mean that the icon had not been fully prepared at the size it
        // flies at.
        EXPECT_EQ(Global<Overlay>().IconPixelsPainted(), 0) << frame;
    }
}

TEST_F(FlyingRewardTest, StatWidgetShowsAtMostTwoDecimalsAndRunsItsFillAcrossALevel)
{
    StatWidget& widget = canvas.AddChild("Stat").Add<StatWidget>();
    widget.statImage = widget.Object().AddChild("Icon").Add<Image>();
    widget.xpImage = widget.Object().AddChild("Xp").Add<Image>();
    widget.valueText = widget.Object().AddChild("Value").Add<Text>();
    for (const auto& [value, shown] :
         std::vector<std::pair<double, std::string>>{{0, ""}, {0.5, ".5"}, {12.345, "12.35"}, {7, "7"}}) {
        widget.SetData(StatParameters::Strength, value, 5, 10);
        EXPECT_EQ(widget.valueText->GetText(), shown) << value;
    }
    EXPECT_EQ(widget.xpImage->FillAmount(), 0.5f);
    EXPECT_EQ(widget.StatParameters(), StatParameters::Strength);

    // The new state is 12 of 20 points, so the fill goes from 5 / 10 to 0.6, and the value becomes
    // 8. AddAmount then adds to that value: 8 + 1.25 = 9.25.
    widget.AddXp(12, 20, 8);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(widget.xpImage->FillAmount(), 12.f / 20);
    EXPECT_EQ(widget.valueText->GetText(), "8");
    widget.AddAmount(1.25);
    EXPECT_EQ(widget.valueText->GetText(), "9.25");
}

TEST_F(FlyingRewardTest, RewardWidgetShowsTheWholeAmountInPlainNumbers)
{
    RewardWidget& widget = canvas.AddChild("Reward").Add<RewardWidget>();
    widget.itemIcon = widget.Object().AddChild("Icon").Add<Image>();
    widget.amount = widget.Object().AddChild("Amount").Add<Text>();
    // Unlike the header's balance, which shortens 2500 to 2.5K, thousands stay written out here.
    for (const auto& [value, shown] :
         std::vector<std::pair<double, std::string>>{{50, "50"}, {1500, "1500"}, {2.5, "2.5"}, {1250000, "1250000"}}) {
        widget.SetData("coin", value);
        EXPECT_EQ(widget.amount->GetText(), shown) << value;
    }
}

} // namespace
