/*
 * Lays out the inventory as a sheet with one column: currency counters, the fighter's stage,
 * health and power, the list of stats and the button to the combos. The InventoryWindow is added
 * to the root before these parts, and receives the nodes it works with, as well as templates for
 * the counters and stat views. The fighter is no model in this window but the texture of the hero
 * portrait.
 */
#include "content/ui/InventoryLayout.h"

#include "content/ui/HeaderViews.h"
#include "content/ui/HeroPortrait.h"
#include "content/ui/StatLayouts.h"
#include "content/ui/kit/Kit.h"
#include "content/ui/kit/ScrollGrids.h"
#include "ui/hud/effects/UIViewAutoScaler.h"
#include "ui/hud/inventory/InventoryWindow.h"

namespace Vardello::Content {

using namespace Kit;

namespace {

/// A card of an "Icon", and a "Name" over an "Amount".
Node AddFigure(Node row, std::string name, std::string_view icon, const Tone& tone)
{
    // Callers fetch the labels from the returned card by the names "Name" and "Amount", so
    // renaming one here breaks the lookup there.
    Node card = AddRowCard(row, tone).Named(std::move(name)).FillWidth().Height(150).Pad({24, 24, 8, 18});
    AddIcon(card, icon, 100);
    Node texts = AddColumn(card, 0, Align::MiddleLeft).FillWidth();
    AddLabel(texts, {}, Type::Small).Named("Name");
    AddLabel(texts, {}, Type::Outlined(60)).Named("Amount");
    return card;
}

/// The fighter in a spotlight, as large as the screen allows, with the techniques beside it.
void AddStage(Node body, UI::InventoryWindow& window)
{
    Node stage = AddImage(body, "Stage", Looks::Well()).Fill().Clip(32);
    // The inset of 290 on one side keeps the fighter clear of the column of techniques on the
    // right.
    Node spot = AddNode(stage, "Spot").StretchX(0, 290).StretchY(12, 4);
    Node portrait = AddNode(spot, "Portrait");
    // Read from the texture rather than written out, so the portrait's proportions follow a change
    // of the render target.
    spot.Add<UI::UIViewAutoScaler>().referenceSize = HeroPortraitTexture()->Size();
    // Added before the fighter, so it lies behind and shows through the portrait's clear
    // background.
    AddSunburst(portrait, 1500, Palette::Info);
    AddImage(portrait, "Fighter", Sprite(HeroPortraitTexture())).Stretch();

    Node tiles = AddColumn(stage, 12).Named("Techniques").At(Align::MiddleRight, -22, -4);
    tiles.Object().SetLocalScale(1.12f);
    window.mainStatsContainer = tiles;
    window.statsItemViewPrefab = StatsItemViewTemplate();
}

} // namespace

Template InventoryWindowTemplate()
{
    return Template("InventoryWindow", [](SceneObject& root) {
        // Over the header, since it has counters of its own.
        const Frame sheet =
            AddSheet(MakeScreen(root, Order::Header + 10), Loc("INVENTORY_TITLE"), {.tone = Tones::Blue});
        sheet.panel.StretchY(190, 70);
        Node body = sheet.body.AsColumn(Space::Gap);
        auto& window = root.Add<UI::InventoryWindow>();

        Node balances = AddRow(body, Space::Wide);
        window.goldHolder = AddNode(balances, "Gold").Size(290, 72);
        window.gemsHolder = AddNode(balances, "Gems").Size(290, 72);
        window.headerCurrencyViewPrefab = HeaderCurrencyViewTemplate();

        AddStage(body, window);

        Node figures = AddRow(body).FillWidth();
        Node health = AddFigure(figures, "Health", "HP", Tones::Pink);
        window.hpLabel = health["Name"];
        window.hpText = health["Amount"];
        Node power = AddFigure(figures, "Power", "Strength", Tones::Orange);
        window.pwrLabel = power["Name"];
        window.pwrText = power["Amount"];

        window.statsScroll = AddScrollGrid<VerticalGridScroll>(body, "Stats", StatsInfoItemViewTemplate(), 0);
        // A fixed height of 384, so a longer list scrolls. The stage is the part that fills, and
        // takes the height that the others leave.
        Node(window.statsScroll->Object()).Height(4 * 96);

        Node skills = AddButton(body, "Combos", {}, Tones::Primary, "Hands").Width(560);
        // One node serves both fields: it converts to the button for the first and to the button's
        // text for the second.
        window.skillsButton = skills;
        window.comboBtnText = skills;
        window.notifyComboView = AddNotifyDot(skills);
    });
}

} // namespace Vardello::Content
