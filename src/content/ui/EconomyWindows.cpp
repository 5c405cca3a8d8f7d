/*
 * Builds the bed, vending machine, gold mine and upgrades windows, along with the world reel sign
 * and the loot cards. The window templates share a pattern: make a screen at Order::Window, add a
 * dialog or sheet, add the window component to the root, then store the created nodes in its
 * fields. Small structs such as Trade and MineTrack carry labels and buttons from a shared helper
 * back to the window that needs them. Some labels are looked up by child name, so those names are
 * part of the wiring.
 */
#include "content/ui/EconomyWindows.h"

#include "content/ui/kit/Kit.h"
#include "economy/slot_trainer/SlotReelAnimation.h"
#include "ui/hud/overlays/LootItemViews.h"
#include "ui/screens/buildings/BedUI.h"
#include "ui/screens/buildings/GoldMineUI.h"
#include "ui/screens/buildings/VendingMachineUI.h"
#include "ui/screens/upgrades/UpgradeRow.h"
#include "ui/screens/upgrades/UpgradesWindow.h"

namespace Vardello::Content {

using namespace Kit;

namespace {

/// The two labels of "this for that".
struct Trade {
    Node give;
    Node get;
};

// Lays out what is paid on the left, an arrow, and what is received on the right. The returned
// labels are empty and are filled through the window's fields.
Trade AddTrade(Node body, std::string_view giveIcon, std::string_view getIcon)
{
    Node row = AddRow(AddWell(body).FillWidth().Pad(Space::Gap, Space::Wide));
    const auto addSide = [&row](std::string_view icon, Color tint) {
        Node side = AddColumn(row, Space::Tight).Width(330);
        AddIcon(side, icon, 170);
        return AddLabel(side, {}, Type::Heading).Tint(tint);
    };
    // The order of creation is the order in the row. The first side needs a variable because the
    // arrow has to be added before the second side, which is built in the return statement.
    Node give = addSide(giveIcon, Palette::Gold);
    AddIcon(row, "arrow_next", 90);
    return {give, addSide(getIcon, Palette::Good)};
}

/// A card with a figure, its level and the button that buys the next level.
struct MineTrack {
    Node value, level, cost, button;
};

// Builds one upgradable figure of the mine. The name goes to the button's object, which tells the
// income button from the capacity one.
MineTrack AddMineTrack(Node body, std::string name, std::string_view icon)
{
    Node card = AddRowCard(body).FillWidth();
    AddIcon(card, icon, 100);
    Node texts = AddColumn(card, Space::Tight, Align::MiddleLeft).FillWidth();
    Node value = AddLabel(texts, {}, Type::Outlined(36));
    Node level = AddLabel(texts, {}, Type::Small).Tint(Palette::Gold);
    Node button = AddButton(card, std::move(name), "0", Tones::Purchase, "GOLD").Width(240);
    // The cost is the button's own caption, found as its "Label" child. The "0" passed above
    // stands there until the window writes a price.
    return {value, level, button["Label"], button};
}

Template TabTemplate()
{
    return Template("UpgradesTab", [](SceneObject& root) {
        // The look is plain white so that a tint shows in its true colour. UpgradesWindowTemplate
        // supplies the tints as tabNormal and tabActive.
        Node tab = Node(root).Look(Looks::Flat(Colors::White, 28)).AsRow().Pad(Space::Tight);
        AddLabel(tab.FillWidth().Height(Space::Touch).AsButton(), {}, Type::Outlined(38));
    });
}

Template TabRowTemplate()
{
    return Template("UpgradesTabRow", [](SceneObject& root) { Node(root).AsRow(Space::Tight).FillWidth(); });
}

// Makes the card for one loot key. View can be any component with an icon and an amountText field,
// so a new kind of loot needs no new layout.
template <class View>
Loot::LootViewRegistry LootCard(const char* lootKey, const Tone& tone)
{
    // The tone is copied into the lambda, since the card is built after this call has returned.
    return {lootKey, Template(fmt::format("LootCard.{}", lootKey), [tone](SceneObject& root) {
                Node tile = MakeTile(root, {}, tone, 190);
                auto& view = tile.Add<View>();
                // MakeTile is given no icon here, but its "Icon" child is still what the view
                // holds, so the picture can be set later.
                view.icon = tile["Icon"];
                view.amountText = tile["Label"];
            })};
}

} // namespace

Template BedWindowTemplate()
{
    return Template("BedUI", [](SceneObject& root) {
        Node body = AddDialog(MakeScreen(root, Order::Window), Loc("BED_TITLE"), {.tone = Tones::Blue}).body;
        // Energy is the price and health the gain, so give goes to costText and get to healthText.
        const Trade trade = AddTrade(body, "energy", "HP");
        auto& window = root.Add<BedUI>();
        window.costText = trade.give;
        window.healthText = trade.get;
        window.restButton = AddButton(body, "Rest", Loc("BED_REST"), Tones::Primary, "bed").Width(480);
    });
}

Template VendingMachineWindowTemplate()
{
    return Template("VendingMachineUI", [](SceneObject& root) {
        Node body = AddDialog(MakeScreen(root, Order::Window), Loc("VENDING_TITLE"), {.tone = Tones::Pink}).body;
        // The same layout as the bed's, but here gold is paid and energy is received.
        const Trade trade = AddTrade(body, "GOLD", "energy");
        auto& window = root.Add<VendingMachineUI>();
        window.priceText = trade.give;
        window.energyText = trade.get;
        window.buyButton = AddButton(body, "Buy", Loc("VENDING_BUY"), Tones::Purchase, "energy_drink").Width(480);
    });
}

Template GoldMineWindowTemplate()
{
    return Template("GoldMineUI", [](SceneObject& root) {
        Node body = AddDialog(MakeScreen(root, Order::Window), Loc("MINE_TITLE")).body;
        auto& window = root.Add<GoldMineUI>();

        Node store = AddRow(AddWell(body).FillWidth().Pad(Space::Wide, Space::Gap)).FillWidth();
        AddIcon(store, "GOLD", 150);
        window.currentGoldText = AddLabel(store, "0", Type::Huge).Tint(Palette::Gold);
        // Takes up the free width between the amount and the button, which pushes the button to
        // the far end of the row.
        AddSpacer(store);
        window.collectButton = AddButton(store, "Collect", Loc("MINE_COLLECT"));

        const MineTrack income = AddMineTrack(body, "UpgradeIncome", "mine_income");
        window.incomeText = income.value;
        window.incomeLevelText = income.level;
        window.incomeCostText = income.cost;
        window.incomeUpgradeButton = income.button;
        const MineTrack capacity = AddMineTrack(body, "UpgradeCapacity", "mine_capacity");
        window.capacityText = capacity.value;
        window.capacityLevelText = capacity.level;
        window.capacityCostText = capacity.cost;
        window.capacityUpgradeButton = capacity.button;
    });
}

// Builds one line of the upgrades list. The current value is muted and the next one green, so the
// gain from buying stands out beside the level.
Template UpgradeRowTemplate()
{
    return Template("UpgradeRow", [](SceneObject& root) {
        Node card = MakeRowCard(root).FillWidth();
        auto& row = root.Add<UpgradeRow>();

        Node texts = AddColumn(card, Space::Tight, Align::MiddleLeft).FillWidth();
        row.nameText = AddLabel(texts);
        Node figures = AddRow(texts, Space::Gap, Align::MiddleLeft);
        row.levelText = AddTag(figures, {});
        row.valueText = AddLabel(figures, {}, Type::Small).Tint(Palette::Muted);
        row.nextValueText = AddLabel(figures, {}, Type::Small).Tint(Palette::Good);

        Node button = AddPriceButton(card, "Upgrade", Loc("UPGRADE_ROW_BUY")).Width(280);
        row.upgradeButton = button;
        // The price is a separate child from the button's caption, so writing the cost leaves the
        // word on the button as it is.
        row.costText = button["Price"];
    });
}

Template UpgradesWindowTemplate()
{
    return Template("UpgradesWindow", [](SceneObject& root) {
        Node body = AddSheet(MakeScreen(root, Order::Window), Loc("UPGRADES_TITLE")).body;
        auto& window = root.Add<UpgradesWindow>();

        Node heading = AddRow(body, Space::Gap, Align::MiddleLeft).FillWidth();
        window.backButton = AddIconButton(heading, "Back", "ui_left", Tones::Secondary, Space::Touch);
        window.pathText = AddLabel(heading, {}, Type::Heading).Tint(Palette::Muted);
        // A column, so that the rows made from tabRowTemplate stack up, with the tabs side by side
        // inside each of them.
        window.tabsRoot = AddColumn(body, Space::Tight).FillWidth();
        window.listRoot = AddScrollList(body, "Upgrades").content;

        window.tabButtonTemplate = TabTemplate();
        window.tabRowTemplate = TabRowTemplate();
        window.rowTemplate = UpgradeRowTemplate();
        window.tabNormal = Tones::Night.dark;
        window.tabActive = Tones::Blue.base;
    });
}

// Builds the sign and returns its animation by reference. The parent's new child owns the
// component, so the reference is good only while that object lives.
Training::GymSlots::SlotReelAnimation& AddReelSign(SceneObject& parent, Vec3 position)
{
    // The canvas is 130 by 300 units for a sign 3 m high, so 100 units make a metre and the sign
    // is 1.3 m wide.
    Node sign = MakeWorldCanvas(parent.AddChild("Reel", position), {130, 300});
    auto& reel = sign.Add<Training::GymSlots::SlotReelAnimation>();
    AddImage(sign, "Back", Looks::Panel()).Stretch();
    // The symbols sit under a clipped window inset by 10 on each side, so they show within 110 by
    // 280 and vanish at its edges as they move.
    reel.symbolsContainer = AddNode(AddNode(sign, "Window").Stretch(10).Clip(), "Symbols");
    reel.iconTemplate = Template("ReelIcon", [](SceneObject& root) { Node(root).Add<RawImage>(); });
    // Called once the container and the icon template are set, so that both are in place when the
    // reel prepares itself.
    reel.Initialize();
    return reel;
}

// Pairs each key with its view type and a tone. The view type must match the loot that the key
// stands for, because the compiler can't check that link.
std::vector<Loot::LootViewRegistry> LootCards()
{
    using namespace Loot;
    return {
        LootCard<CurrencyLootView>(LootViewNames::CURRENCY, Tones::Orange),
        LootCard<EnergyLootView>(LootViewNames::ENERGY, Tones::Blue),
        LootCard<PotionChargeLootView>(LootViewNames::POTION, Tones::Pink),
        LootCard<ShardsLootView>(LootViewNames::SHARDS, Tones::Purple),
        LootCard<StatLootView>(LootViewNames::STAT, Tones::Green),
        LootCard<GemsLootView>(LootViewNames::GEMS, Tones::Teal),
    };
}

} // namespace Vardello::Content
