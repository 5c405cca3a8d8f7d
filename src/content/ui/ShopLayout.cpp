/*
 * Lays out the shop: a page with balances and a refresh timer at the top, a sideways shelf of
 * sections in the middle and tabs at the bottom. The shelf gets templates for sections, tabs,
 * spacers and the entries of each section, and makes its contents from them later. Entry builders
 * add a view to the root first, then let shared helpers fill its icon, amount, button and
 * background style. The shelf hangs on the screen and its tabs on the page, so the two are joined
 * last, once both exist.
 */
#include "content/ui/ShopLayout.h"

#include "content/ui/HeaderViews.h"
#include "content/ui/kit/Kit.h"
#include "foundation/ui/Styles.h"
#include "ui/screens/shop/ShopWindow.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Shop;

namespace {

using Sections = ShopSectionNames;

constexpr float SectionWidth = 920;
constexpr float CardGap = 16;
/// Three packs of a stat side by side, in up to four rows; any other entry has a row to itself.
constexpr Vec2 PackSize{272, 300};
// Three packs and two gaps: 3 * 272 + 2 * 16 = 848. That is also a section's 920 less its side
// paddings of 36, so a change to one of these numbers needs the others changed too.
constexpr Vec2 RowSize{3 * PackSize.x + 2 * CardGap, 270};
/// What the shelf leaves free for the title and balances above it, and for the tabs below.
constexpr float ShelfTop = 290;
constexpr float ShelfBottom = 180;

// Gives an entry a card colour for each section name. The tone for currencies can be replaced, by
// which the free gift stands out among the packs of gold.
void StyleBySection(SceneObject& root, ShopItemViewBase& view, const Tone& currencyTone = Tones::Orange)
{
    view.backgroundSpriteStyle = AddStyle<ImageSpriteStyle>(root, {{Sections::CURRENCIES, Looks::Card(currencyTone)},
                                                                   {Sections::STATS, Looks::Card(Tones::Blue)},
                                                                   {Sections::STATS_HP, Looks::Card(Tones::Pink)}});
}

/// The entry's icon, in front of a glow.
Node AddShowcase(Node card, ShopItemViewBase& view, float size)
{
    // The node keeps the icon's size while the glow is half as large again, 255 for an icon of
    // 170, so the glow spills over without pushing its neighbours away.
    Node showcase = AddNode(card, "Showcase").Size(size);
    AddSunburst(showcase, size * 1.5f, Colors::White.WithAlpha(0.75f));
    view.icon = AddIcon(showcase, {}, size);
    return showcase;
}

Node AddBuyButton(Node card, ShopItemViewBase& view, std::string name)
{
    Node button = AddButton(card, std::move(name), {});
    view.actionButton = button;
    // The button is made with no caption; its text is what the view fills with the price.
    view.priceText = button;
    return button;
}

/// Makes the root a wide card of icon, amount and button. Returns the button.
Node MakeWideEntry(SceneObject& root, ShopItemViewBase& view, const char* captionKey, std::string buttonName)
{
    Node card = MakeRowCard(Node(root).Size(RowSize.x, RowSize.y)).Pad({48, 30, 0, 10});
    AddShowcase(card, view, 170);
    // Fills the room between icon and button: 848 less paddings of 78, an icon of 170 and a button
    // of 290 leaves 310, before spacing.
    Node texts = AddColumn(card, 0, Align::MiddleCenter).FillWidth();
    view.amountText = AddLabel(texts, {}, Type::Outlined(76)).Named("Amount");
    AddLabel(texts, Loc(captionKey), Type::Outlined(34));
    return AddBuyButton(card, view, std::move(buttonName)).Width(290).Pad({22, 22, 6, 20});
}

template <class View>
Template WidePackTemplate(std::string name, const char* captionKey)
{
    // The lambda runs later and keeps the bare pointer, so the key must outlive the template.
    // String literals do; the buffer of a temporary string would not.
    return Template(std::move(name), [captionKey](SceneObject& root) {
        auto& view = root.Add<View>();
        MakeWideEntry(root, view, captionKey, "Buy");
        StyleBySection(root, view);
    });
}

Template FreeGiftTemplate()
{
    return Template("FreeGift", [](SceneObject& root) {
        auto& view = root.Add<ShopFreeItemView>();
        // The dot hangs on the button that MakeWideEntry returns, not on the card.
        view.notifyView = AddNotifyDot(MakeWideEntry(root, view, "SHOP_DAILY_GIFT", "Collect"));
        StyleBySection(root, view, Tones::Purple);
    });
}

Template StatPackTemplate()
{
    return Template("StatPack", [](SceneObject& root) {
        Node card = Node(root).Size(PackSize.x, PackSize.y).Look({});
        auto& view = root.Add<ShopStatItemView>();
        // The parts are placed by hand within the height of 300. The icon ends 124 from the top
        // and the button begins at 176, so the amount, centred at 148, has a band of 52 for its
        // type of 48.
        AddShowcase(card, view, 112).At(Align::UpperCenter, 0, -12);
        Node amount = AddLabel(card, {}, Type::Outlined(48)).Named("Amount");
        view.amountText = amount.CenterAt(Align::UpperCenter, 0, -148).StretchX(12, 12);
        Node button = AddBuyButton(card, view, "Buy").Size(236, 104).At(Align::LowerCenter, 0, 20).Pad({16, 16, 4, 18});
        button.Get<Text>().SetFontSize(42);
        StyleBySection(root, view);
    });
}

Template SectionTemplate()
{
    return Template("ShopSection", [](SceneObject& root) {
        // The height depends on the entries, which are not there yet, so it starts at 1 and is
        // left to the LayoutGroupDrivenSize below, with this panel as its layout.
        Node panel = Node(root).Size(SectionWidth, 1).Look(Looks::Panel()).AsColumn(14).Pad({36, 36, 24, 52});
        auto& view = root.Add<ShopSectionView>();
        Node title = AddSectionTitle(panel, {});
        title.Get<Text>().SetFontSize(Type::Heading.size);
        view.titleText = title;
        // As wide as one full row, which is just as wide as three packs with their gaps.
        view.itemsContainer = AddGrid(panel, RowSize, 0, CardGap).Width(RowSize.x);
        view.layoutDriver = root.Add<LayoutGroupDrivenSize>();
        view.layoutDriver->layoutRoot = panel;
    });
}

Template TabTemplate()
{
    return Template("ShopTab", [](SceneObject& root) {
        Node tab = Node(root).Look({}).Height(132).FillWidth().AsRow().Pad({18, 18, 6, 20}).AsButton();
        auto& view = root.Add<ShopTabButton>();
        view.button = tab;
        view.label = AddLabel(tab, {}, Type::Outlined(40));
        view.backgroundSpriteStyle = AddStyle<ImageSpriteStyle>(
            root, {{"selected", Looks::Raised(Tones::Gold)}, {"unselected", Looks::Raised(Tones::Night)}});
    });
}

/// A striped canopy behind the title, which reaches up past any notch.
void AddAwning(Node screen)
{
    constexpr int Stripes = 37;
    constexpr Vec2 StripeSize{120, 500};
    // The row is moved up by 350, so 150 of each stripe hangs below the screen's top edge. With an
    // overlap of 5 the 37 stripes span 37 * 120 - 36 * 5 = 4260, wide enough for broad screens.
    Node awning = AddRow(screen, -5).Named("Awning").At(Align::UpperCenter, 0, StripeSize.y - 150);
    awning.Object().SetAsFirstSibling();
    for (int i = 0; i < Stripes; ++i) {
        // Even stripes are red; as the count is odd, both ends and the middle one are red as well.
        Box cloth =
            Looks::Card(i % 2 == 0 ? Tones::Red : Tone{Colors::White, Color::Hex(0xFFF1E0), Color::Hex(0xD9BFC4)});
        cloth.radius = Box::Round;
        AddImage(awning, "Stripe", cloth).Size(StripeSize.x, StripeSize.y);
    }
}

/// Fills the room that a short section leaves on a tall screen.
void AddRays(Node screen)
{
    // The shelf's insets of 290 and 180 put its middle 55 below the screen's, and the rays are
    // centred there. Change the offset along with them.
    Node rays = AddSunburst(screen, 2300, Tones::Blue.light.WithAlpha(0.45f)).At(Align::MiddleCenter, 0, -55);
    rays.Object().SetAsFirstSibling();
}

ShopShelf& AddShelf(Node screen)
{
    // Wider than the page where the screen allows, though no wider than the spacers can centre the outer sections in.
    Node area = AddNode(screen, "Shelf").StretchX().StretchY(ShelfTop, ShelfBottom).AsRow();
    const Scroll scroll = AddScrollList(area, "Sections", RectAxis::Horizontal);
    // Three sections of 920 make 2760, to which the spacing is added.
    scroll.view.MaxWidth(3 * SectionWidth + 2 * (Space::Gap + Space::Tight));

    auto& shelf = scroll.view.Add<ShopShelf>();
    shelf.sectionsScrollRect = scroll.view;
    shelf.sectionsContainer = scroll.content;
    shelf.scrollAlignment = 0.5f;
    shelf.sectionPrefab = SectionTemplate();
    shelf.tabButtonPrefab = TabTemplate();
    shelf.emptyViewPrefab = Template("ShopSpacer", [](SceneObject& root) { Node(root).Add<EmptyView>(); });
    // Each row joins a section's name to the template of its entries; the currencies also have one
    // for the free gift.
    shelf.tabs = {
        {Sections::CURRENCIES, WidePackTemplate<ShopCurrencyItemView>("GoldPack", "SHOP_PACK_GOLD"),
         FreeGiftTemplate()},
        {Sections::STATS, StatPackTemplate()},
        {Sections::STATS_HP, WidePackTemplate<ShopStatItemView>("HealthPack", "SHOP_PACK_HEALTH")},
    };
    return shelf;
}

} // namespace

Template ShopWindowTemplate()
{
    return Template("ShopWindow", [](SceneObject& root) {
        const Node screen = MakeScreen(root, Order::Header + 30);
        const Frame page = AddPage(screen, Loc("SHOP_TITLE"), {.closing = Closing::ByOwner, .tone = Tones::Gold});
        AddAwning(screen);
        // Both calls move their node to the very back, so the later one ends up behind: the rays
        // lie under the awning, and both lie under the page.
        AddRays(screen);
        auto& window = root.Add<ShopWindow>();
        window.closeButton = page.close;

        Node status = AddRow(page.body).FillWidth().Height(92).Pad(Space::Tight, 0);
        window.currencyHeaderHolder = AddGrid(status, {280, 74}, 2).Named("Balances");
        window.headerCurrencyViewPrefab = HeaderCurrencyViewTemplate();
        // Pushes the balances to the left and the timer to the right.
        AddSpacer(status);
        Node timer = AddImage(status, "Timer", Looks::Well(28)).Size(310, 92).AsRow(14).Pad({14, 20, 8, 0});
        AddIcon(timer, "ui_clock", 64);
        window.refreshTimerText = AddLabel(timer, {}, Type::Outlined(31)).FillWidth();

        // Hangs on the screen instead of the page's body, so that it can be wider than the page.
        ShopShelf& shelf = AddShelf(screen);
        window.shelf = shelf;
        // Takes up the height over which the shelf lies and so pushes the tabs to the bottom.
        AddSpacer(page.body);
        // The shelf has no place for its tabs until this line, since the row belongs to the page.
        shelf.tabsContainer = AddRow(page.body, 14).Named("Tabs").FillWidth();
    });
}

} // namespace Vardello::Content
