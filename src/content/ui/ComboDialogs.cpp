/*
 * Lays out three popups about combos: one to upgrade a combo, one to turn jokers into shards, and
 * a legend of techniques. Their templates build a dialog on the root's screen, add the window
 * component to the root, and fill the dialog's body. For the first two, the parts that change are
 * stored in the window's fields, and many labels begin empty for the window to fill in. The legend
 * is fixed, so its window is given no parts.
 */
#include "content/ui/ComboDialogs.h"

#include "content/ui/ComboParts.h"
#include "content/ui/HeaderViews.h"
#include "content/ui/kit/Kit.h"
#include "ui/hud/combos/ComboUpgradeWindow.h"
#include "ui/hud/combos/JokerShardsWindow.h"
#include "ui/hud/combos/StrikeViews.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Combos;

namespace {

// A card for one figure of a combo; the upgrade window gets this template for its grid.
Template ComboStatTemplate()
{
    return Template("ComboStat", [](SceneObject& root) {
        Node card = MakeRowCard(root).AsRow(14, Align::MiddleLeft).Pad({20, 20, 6, 16});
        auto& view = root.Add<UI::Stats::ComboStatView>();
        view.icon = AddIcon(card, {}, 68);
        view.text = AddLabel(card, {}, Type::Outlined(38));
        view.nameColorStyle = ComboStatColors();
        // The keys are the names of figures and {0} is the value, so a cooldown of 5 reads "5s"
        // and a rarity of 3 reads "×3".
        view.valueFormatAsset = std::make_shared<TextStyleAsset>(
            TextStyleAsset("ComboStatFormats", {{"Cooldown", "{0}s"}, {"Duration", "{0}s"}, {"Rarity", "×{0}"}}));
    });
}

} // namespace

Template ComboUpgradeWindowTemplate()
{
    return Template("ComboUpgradeWindow", [](SceneObject& root) {
        Node body = AddDialog(MakeScreen(root, Order::Popup), Loc("COMBO_UPGRADE_TITLE")).body;
        auto& window = root.Add<ComboUpgradeWindow>();

        Node balances = AddRow(body, Space::Wide);
        // The two holders are empty boxes of fixed size, kept apart from the currency template
        // that the window receives below.
        window.goldHolder = AddNode(balances, "Gold").Size(270, 70);
        window.gemsHolder = AddNode(balances, "Gems").Size(270, 70);
        window.headerCurrencyViewPrefab = HeaderCurrencyViewTemplate();

        // The heading and the badges fill different fields of the same summary, so the window
        // needs both calls.
        AddComboHeading(body, window.summary);
        AddTechniqueBadges(AddWell(body).FillWidth().Pad({26, 20, 22, 14}), window.summary);
        // Two columns of 428 with a gap of 16 make the grid 872 wide.
        window.statsContainer = AddGrid(body, {428, 112}, 2, 16).Named("Stats");
        window.statViewPrefab = ComboStatTemplate();

        Node button = AddButton(body, "Upgrade", {}, Tones::Purchase).Width(620);
        // The same node is assigned to the button and to its text, and converts to what each field
        // holds. The price is a second label within the button.
        window.upgradeButton = button;
        window.upgradeButtonText = button;
        window.upgradeButtonPriceText = AddLabel(button, {}, Type::Outlined(48)).Named("Price");
    });
}

Template JokerShardsWindowTemplate()
{
    return Template("JokerShardsWindow", [](SceneObject& root) {
        // With closing left to the owner, the close button has to be handed to the window, as
        // happens below.
        const Frame dialog =
            AddDialog(MakeScreen(root, Order::Popup), {}, {.closing = Closing::ByOwner, .tone = Tones::Purple});
        auto& window = root.Add<JokerShardsWindow>();
        window.titleText = dialog.title;
        // Shows the window's default title from the start, as the dialog itself was made with an
        // empty one.
        window.titleText->SetText(window.titleDefault);
        window.closeButton = dialog.close;

        AddIcon(dialog.body, "JOKERS_CURRENCY", 220);
        Node trade = AddRow(AddWell(dialog.body).FillWidth().Pad(Space::Gap, Space::Wide));
        window.jokerText = AddLabel(trade, {}, Type::Title).Named("Jokers");
        window.arrowObject = AddIcon(trade, "arrow_next", 90).Named("Arrow");
        window.comboShardText = AddLabel(trade, {}, Type::Title).Named("Shards");
        window.jokerCostFormat = {.withBalance = true, .withLeftIcon = true};
        // Hidden from the start, so the hint takes part only once something shows it.
        window.fullHintText = AddParagraph(dialog.body).Named("FullHint").Tint(Palette::Good).Hidden();

        Node button = AddButton(dialog.body, "Convert", Loc("JOKER_CONVERT_BUTTON")).Width(480);
        window.convertButton = button;
        window.convertButtonText = AddLabel(button, {}, Type::Outlined(48)).Named("Amount").Tint(Palette::Gold);
    });
}

Template StrikePreviewWindowTemplate()
{
    return Template("StrikePreviewWindow", [](SceneObject& root) {
        Node body = AddDialog(MakeScreen(root, Order::Popup), Loc("COMBO_MOVES_LABEL")).body;
        root.Add<UI::Strikes::StrikePreviewWindow>();
        Node row = AddRow(AddWell(body).FillWidth(), Space::Wide);
        // The name yields both the icon and the text key: "Hands" gives "Hands_gradient" and
        // "STAT_Hands". It has to be a std::string, as two character pointers cannot be joined
        // with +.
        for (const std::string technique : {"Hands", "Legs", "Spin", "Jump"}) {
            Node entry = AddColumn(row, Space::Tight);
            AddIcon(entry, technique + "_gradient", 170);
            AddLabel(entry, Loc("STAT_" + technique));
        }
        AddParagraph(body, Loc("STRIKE_PREVIEW_HINT"));
    });
}

} // namespace Vardello::Content
