/*
 * Builds the views that show stats: two kinds of row, a tile, and the window that lists the main
 * stats. Each public function returns a Template whose lambda runs on a root object, adds the
 * nodes and the view component, and points the view's fields at those nodes. Both rows come from
 * MakeStatRow and differ in the formats for their value. The window hands the experience row to
 * its grid as the item to repeat. No stat is filled in here; the labels start empty.
 */
#include "content/ui/StatLayouts.h"

#include "content/ui/kit/Kit.h"
#include "content/ui/kit/ScrollGrids.h"
#include "ui/hud/stats/StatViews.h"
#include "ui/hud/stats/StatsInfoWindow.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Stats;

namespace {

// Shared by the rows and the window's height, so that a change keeps the two in step.
constexpr float RowHeight = 96;

/// Makes the root a row of an "Icon", a "Name" and a "Value", and returns the value's formats.
TmpTextFormatStyle& MakeStatRow(Node root, const TextStyleAsset::Variants& formats)
{
    // Both callers look up the icon and the name by these node names, so a new name must be
    // carried over to them.
    root.Size(800, RowHeight).AsRow(Space::Gap, Align::MiddleLeft).Pad(Space::Gap, 0);
    AddIcon(root, {}, 72);
    AddLabel(root, {}, Type::Outlined(40)).Named("Name").FillWidth().AlignText(Align::MiddleLeft);
    Node value = AddLabel(root).Named("Value").Tint(Palette::Gold);
    return value.Add<TmpTextFormatStyle>(std::make_shared<TextStyleAsset>("StatFormats", formats));
}

} // namespace

Template StatsInfoItemViewTemplate()
{
    return Template("StatsInfoItemView", [](SceneObject& root) {
        Node background = AddImage(root, "Background", Looks::Flat(Palette::Light.WithAlpha(0.09f), 24)).Stretch();
        // The values are points of experience, so none has a unit.
        TmpTextFormatStyle& value = MakeStatRow(root, {});
        auto& view = root.Add<StatsInfoItemView>();
        view.background = background;
        view.icon = Node(root)["Icon"];
        view.nameText = Node(root)["Name"];
        view.valueFormatStyle = value;
    });
}

Template StatsItemViewTemplate()
{
    return Template("StatsItemView", [](SceneObject& root) {
        Node card = MakeRowCard(Node(root).Size(240, 110)).AsRow(6, Align::MiddleLeft).Pad({12, 14, 6, 16});
        auto& view = root.Add<StatsItemView>();
        view.icon = AddIcon(card, {}, 80);
        Node texts = AddColumn(card, 0, Align::MiddleCenter).FillWidth();
        view.statNameText = AddLabel(texts, {}, Type::Outlined(27)).Named("Name").Tint(Palette::Muted);
        view.value = AddLabel(texts, {}, Type::Outlined(40)).Named("Value");
    });
}

Template MasteryStatItemViewTemplate()
{
    return Template("MasteryStatItemView", [](SceneObject& root) {
        // The variant chooses the signs around the number: 15 reads +15 under Flat and +15% under
        // PercentAdd.
        TmpTextFormatStyle& value = MakeStatRow(
            root,
            {{"Base", "{0}"}, {"Flat", "+{0}"}, {"PercentAdd", "+{0}%"}, {"PercentMult", "{0}"}, {"Mult", "×{0}"}});
        auto& view = root.Add<MasteryStatItemView>();
        view.icon = Node(root)["Icon"];
        view.statNameText = Node(root)["Name"];
        view.valueFormatStyle = value;
    });
}

Template StatsInfoWindowTemplate()
{
    return Template("StatsInfoWindow", [](SceneObject& root) {
        Node body = AddDialog(MakeScreen(root, Order::Popup), Loc("STATS_INFO_TITLE"), {.tone = Tones::Blue}).body;
        // Room for one row per playable stat with no gaps, plus 52: five stats would make 5 * 96 +
        // 52 = 532.
        const float height = MainStatTypeOptions::AllPlayable.size() * RowHeight + 52;
        auto& grid = AddScrollGrid<VerticalGridScroll>(AddWell(body).FillWidth().Height(height), "Stats",
                                                       StatsInfoItemViewTemplate(), 0);
        grid.SetFixedColumns(1);
        root.Add<StatsInfoWindow>().grid = grid;
    });
}

} // namespace Vardello::Content
