/*
 * Exercises the pooled views that a window keeps in step with its data, both as a list and as a
 * single view. Each item is a reactive number whose parity selects one of two templates, so
 * changing a number can force a view to be swapped, while a new item of the same parity only
 * rebinds the view in place. NumberView records what its reaction saw and how often it ran, which
 * lets the tests tell a live binding from an ended one.
 */
#include "engine/reactive/Atom.h"
#include "engine/reactive/Reaction.h"
#include "legacy/ui/AWindow.h"
#include "legacy/ui/ModelBasedView.h"
#include "support/EngineTest.h"

namespace Content::Scripts::UI {
namespace {

using namespace Engine;
using Helpers::AWindow;
using Item = std::shared_ptr<Atom<int>>;

/// Shows its item's number through one reaction, and counts how many of its reactions have run.
struct NumberView : Helpers::ModelBasedView<Item> {
    void OnUpdateData() override
    {
        // Data() is read inside the reaction, so a change of the bound number runs it again; tying
        // it to ViewLifetime() ends it when the view is rebound or released.
        React(ViewLifetime(), [this] {
            shown = Data()->Value();
            ++runs;
        });
    }
    int shown = -1;
    int runs = 0;
};

Template ViewTemplate(std::string name)
{
    return Template(std::move(name), [](SceneObject& root) { root.Add<NumberView>(); });
}

class ViewListTest : public Testing::EngineTest {
protected:
    std::vector<Item> Items(int count)
    {
        std::vector<Item> items;
        for (int i = 0; i < count; ++i)
            items.push_back(std::make_shared<Atom<int>>(i));
        return items;
    }
    void Sync(const std::vector<Item>& items)
    {
        // The last argument comes back as the y of a fresh view's anchored position, which the
        // first test checks.
        AWindow::UpdateListBaseViews<NumberView, Item>(items, views, selector, content, 5, 9999);
    }
    std::vector<int> Shown() const
    {
        std::vector<int> numbers;
        for (const NumberView* view : views)
            numbers.push_back(view ? view->shown : -1);
        return numbers;
    }

    Template even = ViewTemplate("Even"), odd = ViewTemplate("Odd");
    std::function<Template(const Item&)> selector = [this](const Item& item) { return item->Value() % 2 ? odd : even; };
    RectTransform& content = SceneObject::Create("Content").Add<RectTransform>();
    std::vector<Ref<NumberView>> views;
};

TEST_F(ViewListTest, ListGrowsShrinksFromTheEndAndSwapsTheViewOfAChangedTemplate)
{
    std::vector<Item> items = Items(3);
    Sync(items);
    const std::vector<Ref<NumberView>> first = views;
    EXPECT_EQ(views[0]->Rt().AnchoredPosition().y, 9999);
    EXPECT_EQ(views[0]->Object().Parent(), &content.Object());

    // These are new atoms, yet slot 1 still holds an odd number, so its view object stays and only
    // its data changes.
    items = Items(5);
    Sync(items);
    EXPECT_EQ(Shown(), (std::vector{0, 1, 2, 3, 4}));
    EXPECT_EQ(views[1].Get(), first[1].Get());
    EXPECT_EQ(views[1]->OriginalTemplate(), odd);

    // Going from 1 to 6 turns the slot from odd to even, so the next Sync must replace its view
    // and deactivate the former one.
    items[1]->SetValue(6);
    Sync(items);
    EXPECT_NE(views[1].Get(), first[1].Get());
    EXPECT_FALSE(first[1]->Object().IsActiveSelf());
    EXPECT_EQ(views[1]->OriginalTemplate(), even);

    const std::vector<Ref<NumberView>> five = views;
    // Slot 1 falls back from 6 to 1 here and changes template as well, but the even view picked
    // below must still be five[2], not five[1].
    Sync(Items(2));
    EXPECT_EQ(views.size(), 2u);
    for (int i = 2; i < 5; ++i)
        EXPECT_FALSE(five[i]->Object().IsActiveSelf());
    // Released last first, so the pool hands out the view of index 2 again first.
    EXPECT_EQ(ObjectPool::Pick<NumberView>(even, {}, Quat(1, 0, 0, 0)), five[2].Get());
}

TEST_F(ViewListTest, RebindingAViewEndsItsEarlierReactionsAndReleasingEndsTheLast)
{
    std::vector<Item> items = Items(1);
    Sync(items);
    NumberView& view = *views[0];
    const Lifetime bound = view.ViewLifetime();
    EXPECT_EQ(view.ViewLifetime(), bound);

    const Item old = items[0];
    // Both 0 and 2 are even, so the slot keeps its view and the reference taken above stays good.
    items[0] = std::make_shared<Atom<int>>(2);
    Sync(items);
    EXPECT_TRUE(bound.IsDisposed());
    const int runs = view.runs;
    old->SetValue(4);
    EXPECT_EQ(view.runs, runs);
    items[0]->SetValue(8);
    EXPECT_EQ(view.shown, 8);
    // Exactly one more run shows that a single reaction listens after the rebinding.
    EXPECT_EQ(view.runs, runs + 1);

    AWindow::ClearListViews(views);
    EXPECT_TRUE(views.empty());
    items[0]->SetValue(10);
    EXPECT_EQ(view.shown, 8);
    // Clearing the list ends the reaction but leaves the view's data bound.
    EXPECT_EQ(view.Data(), items[0]);
}

TEST_F(ViewListTest, MissingViewsLeaveTheirSlotEmptyAndSoloViewsFollowTheirTemplate)
{
    // Its root gets no NumberView, so the pool has no view to return; the error has to be
    // announced before the call that logs it.
    const Template bare("Bare", [](SceneObject&) {});
    ExpectError("Pool returned null view");
    AWindow::UpdateListBaseViews<NumberView, Item>(Items(2), views, bare, content, 5, 0);
    EXPECT_TRUE(views.empty());

    Ref<NumberView> solo;
    const Item item = std::make_shared<Atom<int>>(1);
    AWindow::UpdateBaseSoloView<NumberView, Item>(item, solo, selector, content, 5);
    NumberView* first = solo;
    AWindow::UpdateBaseSoloView<NumberView, Item>(item, solo, selector, content, 5);
    EXPECT_EQ(solo.Get(), first);
    // From 1 to 2 the selector moves from odd to even, so the solo view is exchanged; the two
    // calls before it kept the same one.
    item->SetValue(2);
    AWindow::UpdateBaseSoloView<NumberView, Item>(item, solo, selector, content, 5);
    EXPECT_NE(solo.Get(), first);
    EXPECT_EQ(solo->shown, 2);

    AWindow::UpdateBaseSoloView<NumberView, Item>(item, solo, bare, content, 5);
    EXPECT_EQ(solo.Get(), nullptr);

    NumberView& loose = SceneObject::Create("Loose").Add<NumberView>();
    // This view was added to an object directly rather than picked from the pool, and clearing
    // leaves the reference to it as it was.
    solo = &loose;
    AWindow::ClearSoloView(solo);
    EXPECT_EQ(solo.Get(), &loose);
}

} // namespace
} // namespace Content::Scripts::UI
