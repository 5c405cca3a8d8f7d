#include "content/ui/kit/Kit.h"
#include "engine/platform/Screen.h"
#include "legacy/ui/world/LabelPlacement.h"
#include "support/EngineTest.h"

#include <ranges>

namespace Content::Scripts::UI::Helpers::New::LabelPlacement {
namespace {

using namespace Engine;
namespace Kit = Vardello::Kit;

/// A portrait screen canvas of 1080 x 1920 with a column of buttons at the upper right and a map at the upper left,
/// as the older game's HUD has them, and one label to place.
class LabelPlacementTest : public Testing::EngineTest {
protected:
    LabelPlacementTest()
    {
        root.SetActive(true);
        Step();
    }
    static Kit::Node PortraitScreen(SceneObject& root)
    {
        Screen::SetSize({1080, 1920});
        return Kit::MakeScreen(root, Kit::Order::Hud);
    }

    RectTransform& Label(Vec2 size, Vec2 at)
    {
        Kit::Node label = Kit::AddNode(screen, "Label").Size(size.x, size.y).CenterAt(Align::MiddleCenter);
        label.Rt().SetAnchoredPosition(at);
        return label.Rt();
    }
    Rect Placed(const RectTransform& label) const { return label.BoundsWithChildren(screen.Object()); }
    Rect Area() const { return screen.Rt().LocalRect(); }
    static bool Within(const Rect& inner, const Rect& outer)
    {
        return inner.Min().x >= outer.Min().x && inner.Min().y >= outer.Min().y && inner.Max().x <= outer.Max().x &&
               inner.Max().y <= outer.Max().y;
    }

    SceneObject& root = SceneObject::CreateInactive("Root");
    Kit::Node screen = PortraitScreen(root);
    Kit::Node column = Kit::AddNode(screen, "Column").Size(200, 700).At(Align::UpperRight, -30, -200);
    Kit::Node map = Kit::AddNode(screen, "Map").Size(320, 320).At(Align::UpperLeft, 30, -150);
};

TEST_F(LabelPlacementTest, ALabelWhosePointIsOnTheScreenIsBroughtWhollyOntoItAndOneWhosePointIsOffStays)
{
    const struct {
        Vec2 at;
        bool pointOnScreen;
    } cases[] = {{{500, 0}, true}, {{-480, 900}, true}, {{0, -1000}, false}};
    for (const auto& [at, pointOnScreen] : cases) {
        RectTransform& label = Label({560, 300}, at);
        KeepOnScreen(label, screen.Rt());
        if (pointOnScreen)
            EXPECT_TRUE(Within(Placed(label), Area())) << at.x << ", " << at.y;
        else
            EXPECT_EQ(label.AnchoredPosition(), at) << "it leaves the screen with its point";
        label.Object().DestroyNow();
    }
}

TEST_F(LabelPlacementTest, ALabelTooWideToPassBetweenTheTopPanelsGoesBelowThemAndANarrowOneSideways)
{
    const std::vector<Ref<RectTransform>> panels{column.Rt(), map.Rt()};
    // Between the map and the column there are some 450 units: a popup of 560 cannot stand there.
    RectTransform& wide = Label({560, 200}, {120, 700});
    StepAside(wide, screen.Rt(), panels);
    const Rect placed = Placed(wide);
    for (const Ref<RectTransform>& panel : panels)
        EXPECT_FALSE(placed.Overlaps(panel->BoundsWithChildren(screen.Object()))) << panel->Object().Name();
    EXPECT_TRUE(Within(placed, Area()));
    EXPECT_LT(placed.Max().y, column.Rt().BoundsWithChildren(screen.Object()).Min().y) << "below the column";

    RectTransform& narrow = Label({200, 120}, {330, 600});
    StepAside(narrow, screen.Rt(), panels);
    EXPECT_EQ(narrow.AnchoredPosition().y, 600) << "only sideways while there is room";
    EXPECT_LT(Placed(narrow).Max().x, column.Rt().BoundsWithChildren(screen.Object()).Min().x);
}

TEST_F(LabelPlacementTest, ALabelRisesAboveAnotherThatItWouldCoverUnlessThatOneIsHidden)
{
    RectTransform& bar = Label({240, 70}, {0, 0});
    RectTransform& bubble = Label({360, 140}, {40, 60});
    RiseAbove(bubble, screen.Rt(), bar);
    EXPECT_FALSE(Placed(bubble).Overlaps(Placed(bar)));
    EXPECT_EQ(bubble.AnchoredPosition().x, 40) << "straight up";
    EXPECT_LT(Placed(bubble).Min().y - Placed(bar).Max().y, 20) << "no higher than it must";

    bubble.SetAnchoredPosition({40, 60});
    bar.Object().SetActive(false);
    RiseAbove(bubble, screen.Rt(), bar);
    EXPECT_EQ(bubble.AnchoredPosition(), Vec2(40, 60));
}

// Two crowds side by side stack each in its own column, the first label of each keeping its place, and a wide label
// that spans both comes clear of the two columns at once.
TEST_F(LabelPlacementTest, TheLabelsOfTwoCrowdsStackInTheirOwnColumnsAndAWideOneClearsBoth)
{
    std::vector<RectTransform*> labels;
    for (int i = 0; i < 5; ++i) {
        const float y = static_cast<float>(i) * 20;
        labels.push_back(&Label({240, 70}, {-200, y}));
        labels.push_back(&Label({240, 70}, {200, y + 10}));
    }
    labels.push_back(&Label({640, 70}, {0, 30}));
    KeepApart(labels, screen.Rt());

    EXPECT_EQ(labels[0]->AnchoredPosition(), Vec2(-200, 0));
    EXPECT_EQ(labels[1]->AnchoredPosition(), Vec2(200, 10)) << "nothing beside it before it";
    for (std::size_t one = 0; one < labels.size(); ++one) {
        EXPECT_EQ(labels[one]->AnchoredPosition().x, one == 10 ? 0 : (one % 2 == 0 ? -200 : 200)) << "only up or down";
        for (std::size_t other = one + 1; other < labels.size(); ++other)
            EXPECT_FALSE(Placed(*labels[one]).Overlaps(Placed(*labels[other]))) << one << " and " << other;
    }
}

// Under a notch the safe part of the screen ends 200 units below its top, and labels keep 30 more from it. The second
// label of a crowd there stacks downwards rather than up into the notch; a label over a fixed box, such as a marker,
// comes off it; and one that only a long way round would keep in the safe part takes the short way out of it.
TEST_F(LabelPlacementTest, ACrowdsLabelsStackWithinTheSafePartOfTheScreenAndClearOfFixedBoxes)
{
    Screen::SetSafeArea({0, 0, 1080, 1720});
    Step();
    const float top = screen.Rt().ScreenToLocal({0, 1720}).y - 30;
    const auto box = [](float left, float bottom, float right, float upper) {
        return Rect::FromMinMax({left, bottom}, {right, upper});
    };
    const Rect marker = box(-300, 300, -200, 400);
    const std::vector<Rect> boxes{box(-120, top - 130, 120, top - 60), box(-120, top - 120, 120, top - 50),
                                  box(-360, 340, -120, 410),           box(260, top - 130, 500, top - 60),
                                  box(260, top - 350, 500, top - 134), box(260, top - 110, 500, top - 40)};
    const std::vector<Vec2> shifts = StackShifts(boxes, screen.Rt(), {marker});
    const auto moved = [&](std::size_t i) {
        return Rect(boxes[i].x + shifts[i].x, boxes[i].y + shifts[i].y, boxes[i].width, boxes[i].height);
    };

    EXPECT_EQ(shifts[0], Vec2(0)) << "the first keeps its place";
    EXPECT_LT(shifts[1].y, 0) << "up would reach into the notch";
    EXPECT_LE(moved(1).Max().y, top);
    EXPECT_FALSE(moved(2).Overlaps(marker));
    EXPECT_GT(shifts[5].y, 0) << "below its column would be far from its point";
    for (std::size_t one = 0; one < boxes.size(); ++one)
        for (std::size_t other = one + 1; other < boxes.size(); ++other)
            EXPECT_FALSE(moved(one).Overlaps(moved(other))) << one << " and " << other;
}

// However a crowd's labels bunch, none is stacked farther than the bound from its place: past it they lie over each
// other, and the nearer ones keep the free places. A wall at the top edge, such as the HUD's header, is never covered;
// the labels under it come down below it and stack from there.
TEST_F(LabelPlacementTest, ACrowdsLabelsStayWithinTheBoundOfTheirPlacesAndOffTheWalls)
{
    const Rect header = Rect::FromMinMax({-300, 700}, {300, 930});
    const struct {
        const char* name;
        Vec2 first, step;
        bool underTheHeader;
    } crowds[] = {
        {"a row", {-180, 0}, {60, 0}, false},
        {"a tight bunch", {0, -100}, {6, 8}, false},
        {"a bunch at the top edge", {-30, 780}, {10, 6}, true},
    };
    for (const auto& [name, first, step, underTheHeader] : crowds) {
        std::vector<Rect> boxes;
        for (int i = 0; i < 9; ++i) {
            const Vec2 at = first + step * static_cast<float>(i);
            boxes.push_back(Rect::FromMinMax(at - Vec2(120, 35), at + Vec2(120, 35)));
        }
        const std::vector<Vec2> shifts = StackShifts(boxes, screen.Rt(), {}, {header});
        const float below = underTheHeader ? boxes[0].Max().y - header.Min().y : 0;
        int apart = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Rect moved(boxes[i].x + shifts[i].x, boxes[i].y + shifts[i].y, boxes[i].width, boxes[i].height);
            EXPECT_FALSE(moved.Overlaps(header)) << name << " " << i;
            EXPECT_LE(std::abs(shifts[i].x), MostStackShift) << name << " " << i;
            EXPECT_LE(std::abs(shifts[i].y), MostStackShift + below + 60) << name << " " << i;
            apart += std::ranges::none_of(std::views::iota(std::size_t(0), i), [&](std::size_t other) {
                return moved.Overlaps(Rect(boxes[other].x + shifts[other].x, boxes[other].y + shifts[other].y,
                                           boxes[other].width, boxes[other].height));
            });
        }
        EXPECT_GE(apart, 3) << name << ": the nearer ones stack apart";
    }
}

// Labels that must stay by their points, as the bars over a crowd's heads, give way where the stack has no room for
// them within its reach: none that shows lies on another or under the wall, nor farther from its point than it may
// stand, and the first always shows. A label that the wall would send far from its point gives way too, and one that
// finds room only without its mark shows without it.
TEST_F(LabelPlacementTest, LabelsThatMustStayByTheirPointsGiveWayRatherThanLieOnEachOtherOrStray)
{
    const Rect header = Rect::FromMinMax({-300, 700}, {300, 930});
    // As for the bars over a crowd: half a label's width across and its own height up or down.
    const Vec2 reach(155, 80);
    constexpr float Farthest = 56;
    const struct {
        const char* name;
        Vec2 first, step;
        int shown;
    } crowds[] = {
        {"a row", {-180, 0}, {60, 0}, 8},
        {"a tight bunch", {0, -100}, {6, 8}, 3},
        {"a bunch at the top edge", {-30, 780}, {10, 6}, 1},
        {"a spread crowd", {-480, -600}, {120, 130}, 9},
    };
    for (const auto& [name, first, step, shown] : crowds) {
        std::vector<Rect> boxes;
        std::vector<Anchor> anchors;
        for (int i = 0; i < 9; ++i) {
            const Vec2 at = first + step * static_cast<float>(i);
            boxes.push_back(Rect::FromMinMax(at - Vec2(120, 35), at + Vec2(120, 35)));
            anchors.push_back({boxes.back(), at});
        }
        const std::vector<StackPlace> places =
            StackGivingWay(boxes, anchors, screen.Rt(), {}, {header}, {}, reach, Farthest);
        ASSERT_EQ(places.size(), boxes.size());
        EXPECT_TRUE(places[0].shows) << name;
        std::vector<Rect> seen;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!places[i].shows)
                continue;
            const Rect moved(boxes[i].x + places[i].shift.x, boxes[i].y + places[i].shift.y, boxes[i].width,
                             boxes[i].height);
            const Rect solid = Rect::FromMinMax(moved.Min() + 0.05f, moved.Max() - 0.05f);
            EXPECT_FALSE(solid.Overlaps(header)) << name << " " << i;
            EXPECT_TRUE(std::ranges::none_of(seen, [&](const Rect& other) { return solid.Overlaps(other); }))
                << name << " " << i;
            const Vec2 point = anchors[i].point;
            const Vec2 away = glm::max(glm::max(moved.Min() - point, point - moved.Max()), Vec2(0));
            if (i > 0) {
                EXPECT_LE(glm::length(away), Farthest) << name << " " << i;
            }
            seen.push_back(moved);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), shown) << name;
    }

    // A label whose mark over it leaves no room by its point, under a wall, shows by itself, the mark to be set beside
    // it.
    const Rect first = Rect::FromMinMax({-120, -35}, {120, 35});
    const Rect mark = Rect::FromMinMax({-30, 39}, {30, 99});
    const Rect marked = Rect::FromMinMax(first.Min(), {first.Max().x, mark.Max().y});
    const Rect wall = Rect::FromMinMax({-300, 60}, {300, 400});
    const std::vector<StackPlace> places =
        StackGivingWay({first, marked}, {{first, {0, 0}}, {first, {0, 0}}}, screen.Rt(), {}, {wall},
                       {std::nullopt, mark}, reach, Farthest);
    ASSERT_TRUE(places[1].shows);
    const Rect second(first.x + places[1].shift.x, first.y + places[1].shift.y, first.width, first.height);
    EXPECT_FALSE(Rect::FromMinMax(second.Min() + 0.05f, second.Max() - 0.05f).Overlaps(first));
}

} // namespace
} // namespace Content::Scripts::UI::Helpers::New::LabelPlacement
